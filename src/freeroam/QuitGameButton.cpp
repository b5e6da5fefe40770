/*
 * Ends the application through one operation, Pressed, reached either by its registered name or by
 * a click on a Button of the same node.
 */
#include "freeroam/QuitGameButton.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

void QuitGameButton::Pressed() { Application::quit(); }

void QuitGameButton::declareOperations(Operations& ops) {
    ops.add("Pressed", &QuitGameButton::Pressed);
}

void QuitGameButton::start() {
    if (auto* b = node()->getComponent<Button>()) b->addClickListener([this] { Pressed(); });
}

}  // namespace mc
