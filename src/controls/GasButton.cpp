// GasButton: throttle ramp and the flare rule.
#include "controls/GasButton.h"
#include "controls/DriveInput.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

// Pointer events only record the press; the frame update turns it into a ramped value and then
// writes that to the vehicle.
void GasButton::awake() { pressed = false; }

void GasButton::onUiPress(bool down, const PointerData&) {
    latch_.press(down);
    pressed = down;
}

void GasButton::update() {
    heldFrame_ = latch_.takeFrame();
    direction = heldFrame_ ? kPressRate : kReleaseRate;
    input = DriveInput::ramp(input, direction, Time::deltaTime());
    Pressed();
}

void GasButton::Pressed() {
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    vc->throttleInput = input;
    // `heldFrame_` covers a tap already released before this update, when `pressed` is false
    // again.
    if (pressed || heldFrame_) TheManager::SetActiveLensFlares(false);
}

}  // namespace mc
