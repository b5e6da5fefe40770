/*
 * Start settles the target first and then hooks the click to Pressed, which the operation table
 * also offers by name.
 */
#include "freeroam/DisableObjectButton.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

void DisableObjectButton::Pressed() {
    if (Node* n = objectToDisable.get()) n->setActive(false);
}

void DisableObjectButton::declareOperations(Operations& ops) {
    ops.add("Pressed", &DisableObjectButton::Pressed);
}

void DisableObjectButton::start() {
    if (!objectToDisable) objectToDisable = node()->parent();
    if (auto* b = node()->getComponent<Button>()) b->addClickListener([this] { Pressed(); });
}

}  // namespace mc
