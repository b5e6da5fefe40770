// GasButton: throttle ramp and the flare rule.
#include "controls/GasButton.h"
#include "controls/DriveInput.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

void GasButton::awake() { pressed = false; }

void GasButton::onUiPress(bool down, const PointerData&) {
    direction = down ? kPressRate : kReleaseRate;
    pressed = down;
}

void GasButton::update() {
    input = DriveInput::ramp(input, direction, Time::deltaTime());
    Pressed();
}

void GasButton::Pressed() {
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    vc->throttleInput = input;
    if (pressed) TheManager::SetActiveLensFlares(false);
}

}  // namespace mc
