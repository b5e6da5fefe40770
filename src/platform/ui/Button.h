// Button: press (down/up) and click events for a widget, bound to named operations and/or
// callbacks. A disabled button ignores presses. A back button is clicked by Esc / pad B when its
// canvas is the topmost one and no back handler is registered.
#pragma once
#include <functional>
#include <vector>
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace mc {

class Button : public Selectable {
    MC_COMPONENT(Button)
public:
    UiBinding onClick;  // called with no event arguments
    UiBinding onPress;  // called with one bool: true on press down, false on release
    bool backButton = false;

    void visitHandles(HandleVisitor& v) override {
        v.all(targetGraphic, onClick.target, onPress.target);
    }
    void addClickListener(std::function<void()> fn) { clickListeners_.push_back(std::move(fn)); }
    void addPressListener(std::function<void(bool)> fn) {
        pressListeners_.push_back(std::move(fn));
    }
    void clearListeners();
    // A click from code or navigation: runs the click events when interactable.
    bool click();

    void onUiClick(const PointerData& p) override;
    bool wantsUiDrag() const override { return false; }

protected:
    void onPressed(bool down, const PointerData& p) override;

private:
    std::vector<std::function<void()>> clickListeners_;
    std::vector<std::function<void(bool)>> pressListeners_;
};

}  // namespace mc
