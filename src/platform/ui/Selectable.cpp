// Selectable: state tints, the default colour and the interactable checks of pressable widgets.
#include "platform/ui/Selectable.h"
#include "platform/core/Node.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/Widget.h"

namespace mc {

namespace {
// Paints the target widget with its default colour times the tint of the current state. Presses,
// setters and enabling lead to refreshLook, which starts from defaultColor_ rather than the
// widget's present colour, so repeated changes never stack tints.
Color tinted(Color c, Color t) { return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a}; }
}  // namespace

Widget* Selectable::target() const {
    if (Widget* w = targetGraphic.get()) return w;
    return node() ? node()->getComponent<Widget>() : nullptr;
}

void Selectable::awake() {
    if (!defaultColorSet_) {
        // Taken before the first tint, and skipped when setDefaultColor came first.
        if (Widget* w = target()) defaultColor_ = w->color;
        defaultColorSet_ = true;
    }
    refreshLook();
}

void Selectable::setDefaultColor(Color c) {
    defaultColor_ = c;
    defaultColorSet_ = true;
    refreshLook();
}

void Selectable::setInteractable(bool on) {
    interactable = on;
    // Drops presses in progress; their later releases find a zero count and are ignored.
    if (!on) pressCount_ = 0;
    refreshLook();
}

bool Selectable::isInteractable() const {
    return interactable && enabled() && FadeGroup::interactableOf(node());
}

void Selectable::onDisable() { pressCount_ = 0; }

void Selectable::refreshLook() {
    Widget* w = target();
    if (!w || !defaultColorSet_) return;
    // Only the widget's own flag gives the disabled tint; a blocking fade group does not.
    Color t = !interactable ? disabledTint : (pressCount_ > 0 ? pressedTint : normalTint);
    w->color = tinted(defaultColor_, t);
}

void Selectable::onUiPress(bool down, const PointerData& p) {
    if (down) {
        if (!isInteractable()) return;
        ++pressCount_;
    } else {
        if (pressCount_ == 0) return;  // the press was refused or reset
        --pressCount_;
    }
    refreshLook();
    onPressed(down, p);
}

}  // namespace mc
