// DriveInput: the player's vehicle controller, steering factor, ramps and drift friction.
#include "controls/DriveInput.h"
#include "controls/CarGrounding.h"
#include "platform/core/GameMath.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

VehicleController* DriveInput::vehicle() { return TheManager::drv_controller.get(); }

float DriveInput::speed() {
    VehicleController* vc = vehicle();
    return vc ? vc->speed : 0.0f;
}

float DriveInput::steerSpeedFactor(float speedKmh) {
    if (!(speedKmh > 80.0f)) return 1.0f;
    return clampf(80.0f / speedKmh, 0.4f, 1.0f);
}

float DriveInput::ramp(float value, float ratePerSecond, float dt) {
    return clamp01(value + dt * ratePerSecond);
}

float DriveInput::arrowStep(float value, bool held, float sensitivity, float gravity,
                            float speedKmh, float dt) {
    if (held) return clamp01(value + dt * sensitivity * steerSpeedFactor(speedKmh));
    return clamp01(value - dt * gravity);
}

void DriveInput::reapplyDriftFriction(VehicleController& vc) {
    vc.driftFriction = TheManager::driftMode;
    vc.applyFrontRearFriction();
}

bool DriveInput::carGrounded(const VehicleController& vc) {
    // The trigger handler's flag (both wheels down since the last take-off) for the player's car.
    if (const auto* g = dynamic_cast<const CarGrounding*>(TheManager::carCollision.get()))
        if (g->tracksVehicle(vc)) return g->carGrounded();
    return vc.anyWheelGrounded();
}

}  // namespace mc
