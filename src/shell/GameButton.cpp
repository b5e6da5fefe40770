// GameButton: press and release events.
#include "shell/GameButton.h"

namespace mc {

void GameButton::onUiPress(bool down, const PointerData&) {
    if (down == held) return;
    held = down;
    if (down && onDown) onDown();
    if (!down && onUp) onUp();
}

void GameButton::onDisable() {
    if (held) onUiPress(false, {});
}

}  // namespace mc
