// NOSButton: the nitro button. Held, it requests nitro (boost input 1.51); with more than 10 in
// the tank and the throttle above half it also starts the nitro effect (lights, remembered view).
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class NOSButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(NOSButton)
public:
    static constexpr float kBoostOn = 1.51f;
    static constexpr float kBoostOff = 1.0f;
    static inline bool pressed = false;  // shared by every nitro button

    // The button's effect, shared with the keyboard and pad input.
    static void applyNitro(bool down);
    void onUiPress(bool down, const PointerData&) override { applyNitro(down); }
};

}  // namespace mc
