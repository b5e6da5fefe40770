// VehicleHandlingHooks: the places where game rules plug into the vehicle controller's work.
// A component implementing this interface is given to VehicleController::setHandlingHooks;
// the controller calls it (by handle, so copies of a car keep their own hooks).
#pragma once

namespace mc {

class VehicleCamera;
class VehicleController;
class WheelCollider;
struct WheelHit;

class VehicleHandlingHooks {
public:
    virtual ~VehicleHandlingHooks() = default;
    // Every frame, before the controller reads its inputs.
    virtual void vehicleFrameBeforeInputs(VehicleController&) {}
    // Every physics step, before the engine runs (set engineTorque here for this step).
    virtual void vehiclePhysicsStep(VehicleController&) {}
    // Every physics step, per wheel, after the ground contact is known and before the controller
    // sets the wheel's friction from the ground table. hit is null when the wheel is in the air.
    // Return true when the hook set the wheel's stiffness itself (the table then leaves it).
    virtual bool vehicleWheelContact(VehicleController&, int /*wheelIndex*/, WheelCollider&,
                                     const WheelHit* /*hit*/) {
        return false;
    }
    // Every physics step, after the controller applied its engine, brakes and aids.
    virtual void vehiclePhysicsStepEnd(VehicleController&) {}
    // Nitro: the first burning step of a burst; and every step in which the nitro effects are
    // off (boost input at most 1.5 or tank at most 5), with whether a burst was running.
    virtual void vehicleNitroBurstStart(VehicleController&) {}
    virtual void vehicleNitroEffectsOff(VehicleController&, bool /*burstWasRunning*/) {}
    // Every frame after the vehicle camera placed itself (any mode).
    virtual void vehicleCameraLateUpdate(VehicleCamera&) {}
};

}  // namespace mc
