// HandBrakeButton: the handbrake lever. Pulling it switches drift mode on (unless a drift-extreme
// event owns it) and re-applies the wheel friction; letting go switches it off again unless the
// car is still drifting. The lever graphic swings to -30 degrees and back.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class HandBrakeButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(HandBrakeButton)
public:
    static constexpr float kLeverAngle = -30.0f;
    static constexpr float kLeverSeconds = 0.1f;
    Handle<Node> handBrakeSpritePivot;  // the lever graphic (child "handBrakeSpritePivot" if unset)
    MC_HANDLES(handBrakeSpritePivot)

    // The lever's effect on drift mode and the handbrake input, shared with the keyboard input.
    static void applyHandbrake(bool down);

    void awake() override;
    void onUiPress(bool down, const PointerData&) override;
};

}  // namespace mc
