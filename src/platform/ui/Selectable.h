// Selectable: the shared part of buttons, toggles and sliders: the interactable flag with its
// disabled look, a default colour that code can set, normal/pressed/disabled tints applied to a
// target graphic, and whether keyboard/pad focus may land on it.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class Widget;

class Selectable : public Component, public UiPointerHandler {
public:
    bool interactable = true;
    bool navigable = true;
    Color normalTint = Color::white();
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    // The graphic that shows the state; the widget of this node when unset.
    Handle<Widget> targetGraphic;
    MC_HANDLES(targetGraphic)

    void setInteractable(bool on);
    // Interactable, enabled and not inside a non-interactable fade group.
    bool isInteractable() const;
    bool readInteractable(bool& out) const override {
        out = interactable;
        return true;
    }
    // The colour shown in the normal state (the target's colour at creation unless set).
    Color defaultColor() const { return defaultColor_; }
    void setDefaultColor(Color c);
    bool pressed() const { return pressCount_ > 0; }

    void awake() override;
    void onEnable() override { refreshLook(); }
    void onDisable() override;
    void onUiPress(bool down, const PointerData& p) override;

    Widget* target() const;
    // Applies the tint of the current state to the target graphic.
    void refreshLook();

protected:
    // Called for presses that passed the interactable check.
    virtual void onPressed(bool /*down*/, const PointerData&) {}

private:
    Color defaultColor_ = Color::white();
    bool defaultColorSet_ = false;
    int pressCount_ = 0;
};

}  // namespace mc
