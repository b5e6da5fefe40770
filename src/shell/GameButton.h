// GameButton: a press-and-release control of the in-game panel. Pointer down runs onDown, the
// release runs onUp (bound by the panel).
#pragma once
#include <functional>
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class GameButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(GameButton)
public:
    std::function<void()> onDown;
    std::function<void()> onUp;
    bool held = false;

    void onUiPress(bool down, const PointerData&) override;
    void onDisable() override;  // a control that disappears while held is released
};

}  // namespace mc
