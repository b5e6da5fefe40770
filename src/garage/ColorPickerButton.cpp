// ColorPickerButton: saturation/brightness square.
#include "garage/ColorPickerButton.h"
#include <algorithm>
#include "garage/MainGarageManager.h"
#include "garage/TuningColorSetter.h"
#include "platform/core/Node.h"
#include "platform/ui/Widget.h"

namespace mc {

// Turns a pointer position into saturation and brightness between 0 and 1 and hands them to the
// colour editor. A press or drag runs through pickAt, which converts the screen point, to pick,
// which stores the pair, moves the thumb and informs the editor. SetColor is the way back: it
// moves the thumb without calling the editor, so a colour message does not start another edit.
void ColorPickerButton::onPressed(bool down, const PointerData& p) {
    draggable = down;
    if (!down) return;
    if (MainGarageManager* g = mgm.get()) {
        g->paintShop.showInstall(true);
        MainGarageManager::show(g->installedSprite, false);
    }
    // A press with a negative finger id still shows the install button but picks no point.
    if (p.fingerId >= 0) pickAt(p.position);
}

void ColorPickerButton::onUiDrag(const PointerData& p) {
    if (draggable) pickAt(p.position);
}

void ColorPickerButton::pickAt(Vec2 screen) {
    Widget* w = node()->getComponent<Widget>();
    Vec2 local;
    if (!w || !w->screenToLocal(screen, local)) return;
    const Vec2 size = w->rectSize();
    // Guards the divisions below against a square that has no area yet.
    if (size.x <= 0 || size.y <= 0) return;
    // Local coordinates are about the pivot (the centre).
    pick(local.x / size.x + w->pivot.x, local.y / size.y + w->pivot.y);
}

void ColorPickerButton::pick(float x, float y) {
    // A drag can leave the square; clamping holds the pick at the edge, so 1.2 becomes 1.
    sb_x = std::clamp(x, 0.0f, 1.0f);
    sb_y = std::clamp(y, 0.0f, 1.0f);
    placeThumb();
    Node* parent = node()->parent();
    if (TuningColorSetter* t =
            parent ? parent->getComponentInChildren<TuningColorSetter>(true) : nullptr)
        t->SetSaturationBrightness(sb_x, sb_y);
}

void ColorPickerButton::placeThumb() {
    Widget* w = node()->getComponent<Widget>();
    Node* t = thumb.get();
    if (!w || !t) return;
    const Vec2 size = w->rectSize();
    t->transform().setLocalPosition(
        {(sb_x - w->pivot.x) * size.x, (sb_y - w->pivot.y) * size.y, 0});
}

void ColorPickerButton::SetColor(float h, float s, float b, float) {
    sb_x = s;
    sb_y = b;
    placeThumb();
    if (Widget* w = node()->getComponent<Widget>())
        w->color = TuningColorSetter::fromHSB({h, 1, 1, 1});
}

void ColorPickerButton::declareOperations(Operations& ops) {
    ops.addRaw("SetColor", [](Component& c, const Args& a) {
        if (a.size() >= 4)
            static_cast<ColorPickerButton&>(c).SetColor(a[0].asFloat(), a[1].asFloat(),
                                                        a[2].asFloat(), a[3].asFloat());
    });
    // An applied edit moves the thumb too, however it was made (pointer, keys or code).
    ops.addRaw("OnColorChange", [](Component& c, const Args& a) {
        if (a.size() >= 4)
            static_cast<ColorPickerButton&>(c).SetColor(a[0].asFloat(), a[1].asFloat(),
                                                        a[2].asFloat(), a[3].asFloat());
    });
}

}  // namespace mc
