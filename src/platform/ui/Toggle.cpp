// Toggle: flipping, the check graphic and change notifications.
#include "platform/ui/Toggle.h"
#include "platform/core/Node.h"

namespace mc {

// Flips isOn on an accepted click and, after updating the check graphic, tells the bound operation
// and then the listeners; setting the state it already has does nothing.
void Toggle::awake() {
    Selectable::awake();
    // A preset isOn shows without raising an event.
    showCheck();
}

void Toggle::showCheck() {
    if (Node* n = checkGraphic.get()) n->setActive(isOn);
}

void Toggle::setIsOn(bool on, bool notify) {
    if (on == isOn) return;
    isOn = on;
    showCheck();
    if (!notify) return;
    if (!onChange.empty()) onChange.invoke(node(), {Value(on)});
    for (size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i)
        listeners_[i](on);
}

void Toggle::onUiClick(const PointerData&) {
    if (isInteractable()) setIsOn(!isOn);
}

}  // namespace mc
