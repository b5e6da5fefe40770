// ColorPickerButton: the saturation/brightness square of the colour editor. A press or drag
// picks saturation (x) and brightness (y) at the pointer and shows the install button and the
// cost; the square takes the edited hue and its thumb follows the loaded colour.
// Keyboard and pad users pick with the saturation and brightness sliders beside it.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Selectable.h"

namespace mc {

class MainGarageManager;
class Node;

class ColorPickerButton final : public Selectable {
    MC_COMPONENT(ColorPickerButton)
public:
    Handle<MainGarageManager> mgm;
    Handle<Node> thumb;  // marks the picked point
    bool draggable = false;
    float sb_x = 1, sb_y = 1;
    void visitHandles(HandleVisitor& v) override { v.all(targetGraphic, mgm, thumb); }

    void onUiDrag(const PointerData& p) override;
    bool wantsUiDrag() const override { return true; }
    void SetColor(float h, float s, float b, float a);
    void declareOperations(Operations& ops) override;
    // Picks the point; the editor applies it.
    void pick(float x, float y);

protected:
    void onPressed(bool down, const PointerData& p) override;

private:
    void pickAt(Vec2 screen);
    void placeThumb();
};

}  // namespace mc
