// MenuControls: the control set-up of the drive — steering method and sensitivities, gear
// shifting, head lights, driving aids, drift/grip — neutral inputs and putting the car back on
// its wheels.
#pragma once
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace mc {

class HandleVisitor;
class Rigidbody;

class MenuControls final : public MenuPart {
public:
    bool headLightsOn = false;
    Handle<Node> arrowsControllerParent;
    Handle<Node> steeringControllerParent;
    Handle<Node> tiltControllerParent;
    Handle<Node> nosPivot;

    void visitHandles(HandleVisitor& v);
    // The stored steering method and sensitivities.
    void applyStoredControls();
    // Hangs the inside camera mount on the chassis, sprung to the car body.
    void mountInsideCamera();
    void zeroCarVelocity();
    Coroutine settleCar();
    void reapplyWheelFriction();

    // ---- Operations ----
    void ActivateArrowsController();
    void ActivateSteeringController();
    void ActivateTiltController();
    void SetArrowSensitivity();
    void SetSteeringWheelSensitivity();
    void SetTiltSensitivity();
    // Settings sliders (0..1): store the value under its key and apply it.
    void ArrowSensitivityChanged(float value);
    void SteeringWheelSensitivityChanged(float value);
    void TiltSensitivityChanged(float value);
    void ManualShiftingButton();
    void AutomaticShiftingButton();
    void GearUp();
    void GearDown();
    void HeadLightsButton();
    void EnableHeadLights();
    void DisableHeadLights();
    void AbsButton();
    void EspButton();
    void DriftGripButton();
    void ResetCarInputs();
    void StopCarForVisual();
    void ResetCar();

    // Where a reset puts the bike: a spot with room for it at `at` or close by, lifted.
    static Vec3 freeSpotNear(Vec3 at, Quat facing, const Rigidbody* own);
    static constexpr float kResetLift = 3.0f;   // metres above the spot the bike drops from
    static constexpr float kResetRoom = 1.1f;   // radius of the room the bike needs there,
    static constexpr float kRoomHeight = 1.5f;  // around this height above the spot

private:
    void showControlSet(int type, Vec3 nosPosition);
};

}  // namespace mc
