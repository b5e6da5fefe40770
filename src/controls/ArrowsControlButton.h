// ArrowsControlButton: one of the two steering arrows. Each arrow ramps its shared value up while
// held (more slowly above 80 km/h) and lets it fall back at a fixed rate; both widgets write the
// difference right - left to the car's steering every frame.
#pragma once
#include "controls/PressLatch.h"
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class ArrowsControlButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(ArrowsControlButton)
public:
    bool right = false, left = false;  // which arrow this widget is
    bool rpressing = false, lpressing = false;
    float gravity = 1.8f;  // release rate per second
    // Press rate per second, set from the arrow sensitivity setting by the drive controller:
    // (s x 1.5 + 1) x 2; starts at the value of a stored 0 so the arrows steer before it runs.
    static inline float sensitivity = 2.0f;
    static inline float rightInput = 0, leftInput = 0;  // 0..1, shared by both arrows

    void update() override;
    void onUiPress(bool down, const PointerData&) override;

private:
    PressLatch latch_;  // a tap inside one frame still steers for that frame
};

}  // namespace mc
