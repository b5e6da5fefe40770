// DriveInput: helpers shared by the driving controls: the player's vehicle controller, the
// steering speed factor and pedal ramps, the drift-friction re-apply and the grounded query.
#pragma once

namespace mc {

class VehicleController;

class DriveInput {
public:
    DriveInput() = delete;

    // The player's vehicle controller (TheManager::drv_controller), or null before a car is built.
    static VehicleController* vehicle();
    // Speed of the player's car in km/h (0 without a car).
    static float speed();
    // Steering speed factor of the arrows: 1 at any speed up to 80 km/h (a standstill included,
    // so no division by zero), 80 / speed above, never below 0.4 (reached at 200 km/h).
    static float steerSpeedFactor(float speedKmh);
    // A pedal value moved by rate per second over dt and clamped to [0, 1].
    static float ramp(float value, float ratePerSecond, float dt);
    // One arrow's value: rises by sensitivity x speed factor per second while held, else falls by
    // gravity per second; clamped to [0, 1].
    static float arrowStep(float value, bool held, float sensitivity, float gravity, float speedKmh,
                           float dt);
    // Sets the controller's drift friction from TheManager::driftMode and re-applies the wheel
    // friction of the front and rear wheels (both colliders of each pair).
    static void reapplyDriftFriction(VehicleController& vc);
    // The car touches the ground: the car's trigger handler's flag when it has one, else any
    // wheel of the controller on the ground.
    static bool carGrounded(const VehicleController& vc);
};

}  // namespace mc
