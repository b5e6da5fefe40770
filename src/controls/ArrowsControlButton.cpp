// ArrowsControlButton: arrow ramps with the speed factor and the steering difference.
#include "controls/ArrowsControlButton.h"
#include "controls/DriveInput.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

// Pointer events just record the press; update turns it into a ramped value for this widget's own
// side and writes the difference to the steering. Since both values are static, either widget can
// compute that difference.
void ArrowsControlButton::onUiPress(bool down, const PointerData&) {
    if (right) rpressing = down;
    if (left) lpressing = down;
    latch_.press(down);
}

void ArrowsControlButton::update() {
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    float dt = Time::deltaTime();
    // Taken once, ahead of the branches, so a single result serves whichever side this widget has.
    const bool tapped = latch_.takeFrame();
    if (right)
        rightInput = DriveInput::arrowStep(rightInput, rpressing || tapped, sensitivity, gravity,
                                           vc->speed, dt);
    if (left)
        leftInput = DriveInput::arrowStep(leftInput, lpressing || tapped, sensitivity, gravity,
                                          vc->speed, dt);
    vc->steerInput = rightInput - leftInput;
}

}  // namespace mc
