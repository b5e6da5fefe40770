// GasButton: the on-screen throttle pedal. Ramps its value up at 8 per second while held and
// down at 10 per second after release, and writes it to the car's throttle every frame.
#pragma once
#include "controls/PressLatch.h"
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class GasButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(GasButton)
public:
    static constexpr float kPressRate = 8.0f;
    static constexpr float kReleaseRate = -10.0f;
    float input = 0;      // current throttle 0..1
    float direction = 0;  // ramp rate per second
    // The pedal is held (shared by every throttle pedal; cleared when one is created and when
    // the drive controller resets the car's inputs).
    static inline bool pressed = false;

    // Copies the pedal value to the throttle; brake and reverse flares stay dark while held.
    void Pressed();

    void awake() override;
    void update() override;
    void onUiPress(bool down, const PointerData&) override;

private:
    PressLatch latch_;      // a tap inside one frame still gives that frame of throttle
    bool heldFrame_ = false;  // the pedal counts as held in this frame
};

}  // namespace mc
