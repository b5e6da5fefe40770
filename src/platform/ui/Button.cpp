// Button: dispatch of press and click events to bindings and listeners.
#include "platform/ui/Button.h"
#include "platform/core/Node.h"

namespace mc {

void Button::clearListeners() {
    clickListeners_.clear();
    pressListeners_.clear();
}

void Button::onPressed(bool down, const PointerData&) {
    if (!onPress.empty()) onPress.invoke(node(), {Value(down)});
    // Listeners may add listeners; iterate over a copy of the count.
    for (size_t i = 0, n = pressListeners_.size(); i < n && i < pressListeners_.size(); ++i)
        pressListeners_[i](down);
}

void Button::onUiClick(const PointerData&) { click(); }

bool Button::click() {
    if (!isInteractable()) return false;
    if (!onClick.empty()) onClick.invoke(node());
    for (size_t i = 0, n = clickListeners_.size(); i < n && i < clickListeners_.size(); ++i)
        clickListeners_[i]();
    return true;
}

}  // namespace mc
