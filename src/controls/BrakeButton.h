// BrakeButton: the on-screen brake pedal, all or nothing: brake input 1 with the brake lights
// bright while held, 0 with the resting brake-light glow after release.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class BrakeButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(BrakeButton)
public:
    // The pedal's effect, shared with the keyboard and pad input.
    static void applyBrake(bool down);
    void onUiPress(bool down, const PointerData&) override { applyBrake(down); }
};

}  // namespace mc
