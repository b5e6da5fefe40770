// BrakeButton: brake input, brake-light material and flares.
#include "controls/BrakeButton.h"
#include "controls/DriveInput.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

// One press state sets the brake input, light material and flares together; without a vehicle the
// call changes none of them, lights included.
void BrakeButton::applyBrake(bool down) {
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    vc->brakeInput = down ? 1.0f : 0.0f;
    TheManager::SetBrakeMaterial(down ? 1.0f : TheManager::brakeLightsOnDefaultEmmision);
    TheManager::SetActiveLensFlares(down);
}

}  // namespace mc
