// MenuController: steering method and sensitivities, gear shifting, head lights, driving aids,
// drift/grip, neutral inputs and putting the car back on its wheels.
#include <string>
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/TheManager.h"
#include "freeroam/CarCollision.h"
#include "controls/ArrowsControlButton.h"
#include "controls/SteeringWheel.h"
#include "controls/AccelerometerInputSetter.h"
#include "controls/GasButton.h"

namespace mc {

namespace {
// Turns the player's control choices into live settings and acts on the car's inputs, gears,
// lights and aids. Steering method, sensitivities and gear type are kept in Prefs under the
// player's name; a change is stored first or alongside and then applied to the running controls.
// Vehicle actions go through drvController and do nothing to the vehicle while that handle is
// empty. Drift state lives in TheManager and reaches the wheels only through reapplyWheelFriction.
float storedSensitivity(const char* key) {
    return Prefs::getFloat(TheManager::currentPlayerName + key);
}
void storeSensitivity(const char* key, float v) {
    // Clamping to 0 to 1 on the way in bounds the results of the sensitivity formulas below.
    Prefs::setFloat(TheManager::currentPlayerName + key, clamp01(v));
}
}  // namespace

// ---- steering method ---------------------------------------------------------------------------

void MenuController::showControlSet(int type, Vec3 nosPosition) {
    Prefs::setInt(TheManager::currentPlayerName + "CurrentControllerType", type);
    // The order is fixed by the stored type: 0 arrows, 1 steering wheel, 2 tilt. The loop
    // activates the set whose index equals the type and hides the other two.
    const Handle<Node>* sets[3] = {&arrowsControllerParent, &steeringControllerParent,
                                   &tiltControllerParent};
    for (int i = 0; i < 3; ++i)
        if (Node* n = sets[i]->get()) n->setActive(i == type);
    if (Node* nos = nosPivot.get()) nos->transform().setLocalPosition(nosPosition);
    refreshSettingsTab();
}

void MenuController::ActivateArrowsController() { showControlSet(0, {0, 0, 0}); }
void MenuController::ActivateSteeringController() { showControlSet(1, {0, 40, 0}); }
void MenuController::ActivateTiltController() { showControlSet(2, {0, -100, 0}); }

// ---- sensitivities -----------------------------------------------------------------------------

void MenuController::SetArrowSensitivity() {
    [[maybe_unused]] const float s = storedSensitivity("ArrowSensitivity");
    // A stored 0 gives 2, 0.5 gives 3.5 and 1 gives 5.
    ArrowsControlButton::sensitivity = (s * 1.5f + 1.0f) * 2.0f;
}

void MenuController::SetSteeringWheelSensitivity() {
    // The wheel works the other way round: more sensitivity means less turning to full lock. A
    // stored 0 gives 300 and 1 gives 300 / 2.5 = 120. The divisor is at least 1 for stored values
    // from 0 to 1.
    [[maybe_unused]] const float maxAngle =
        300.0f / (storedSensitivity("SteeringWheelSensitivity") * 1.5f + 1.0f);
    // Every wheel of the scene, also the one of a steering set that is hidden now.
    for (Node* root : Node::roots())
        for (SteeringWheel* w : root->getComponentsInChildren<SteeringWheel>(true))
            w->maxAngle = maxAngle;
}

void MenuController::SetTiltSensitivity() {
    [[maybe_unused]] const float s = storedSensitivity("TiltSensitivity");
    // Runs from 0.8 at a stored 0 to 2.3 at 1.
    AccelerometerInputSetter::sensitivity = s * 1.5f + 0.8f;
}

void MenuController::ArrowSensitivityChanged(float value) {
    storeSensitivity("ArrowSensitivity", value);
    // Reads the value back from Prefs, so the clamped one is applied: a value of 1.4 is stored as
    // 1 and gives 5.
    SetArrowSensitivity();
}

void MenuController::SteeringWheelSensitivityChanged(float value) {
    storeSensitivity("SteeringWheelSensitivity", value);
    SetSteeringWheelSensitivity();
}

void MenuController::TiltSensitivityChanged(float value) {
    storeSensitivity("TiltSensitivity", value);
    SetTiltSensitivity();
}

// ---- gears -------------------------------------------------------------------------------------

void MenuController::ManualShiftingButton() {
    VehicleSettings::instance().useAutomaticGear = false;
    // The live setting above acts at once; the stored 1 is for later drives, with 0 standing for
    // automatic.
    Prefs::setInt(TheManager::currentPlayerName + "CurrentGearShiftingType", 1);
    refreshSettingsTab();
}

void MenuController::AutomaticShiftingButton() {
    VehicleSettings::instance().useAutomaticGear = true;
    Prefs::setInt(TheManager::currentPlayerName + "CurrentGearShiftingType", 0);
    refreshSettingsTab();
}

void MenuController::GearUp() {
    VehicleController* vc = drvController.get();
    // Gears count from 0, so with 6 gears the highest is 5 and a shift from there is refused, as
    // is one during a running change.
    if (!vc || vc->currentGear >= vc->totalGears() - 1 || vc->changingGear) return;
    // From reverse (direction -1) the way up leads to gear 0, not to the number after currentGear.
    vc->startChangeGear(vc->direction == -1 ? 0 : vc->currentGear + 1);
}

void MenuController::GearDown() {
    VehicleController* vc = drvController.get();
    // Gear 0 can still go down to -1; below 0 there is nothing further to shift to.
    if (!vc || vc->currentGear < 0) return;
    vc->startChangeGear(vc->currentGear - 1);
}

// ---- lights and aids ---------------------------------------------------------------------------

void MenuController::HeadLightsButton() {
    if (headLightsOn)
        DisableHeadLights();
    else
        EnableHeadLights();
}

void MenuController::EnableHeadLights() {
    if (Node* lights = TheManager::headLightsParent.get()) lights->setActive(true);
    // The other views keep the flares hidden; UseTPSCamera shows them later if headLightsOn is set
    // by then.
    if (currentCameraMode == "TPS") showHeadLightFlares(true);
    headLightsOn = true;
}

void MenuController::DisableHeadLights() {
    if (Node* lights = TheManager::headLightsParent.get()) lights->setActive(false);
    showHeadLightFlares(false);
    headLightsOn = false;
}

void MenuController::AbsButton() {
    if (VehicleController* vc = drvController.get()) vc->ABS = !vc->ABS;
}

void MenuController::EspButton() {
    if (VehicleController* vc = drvController.get()) {
        vc->ESP = !vc->ESP;
        // TCS is set from ESP rather than toggled, so the two agree after each press even if they
        // differed before.
        vc->TCS = vc->ESP;
    }
}

void MenuController::reapplyWheelFriction() {
    VehicleController* vc = drvController.get();
    if (!vc) return;
    // The flag has to be set before applyFrontRearFriction is called to apply the friction.
    vc->driftFriction = TheManager::driftMode;
    vc->applyFrontRearFriction();
}

void MenuController::DriftGripButton() {
    TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
    TheManager::driftMode = !TheManager::driftMode;
    reapplyWheelFriction();
}

// ---- inputs and reset --------------------------------------------------------------------------

void MenuController::ResetCarInputs() {
    if (VehicleController* vc = drvController.get()) {
        vc->throttleInput = 0;
        vc->steerInput = 0;
        vc->handbrakeInput = 0;
        // Boost rests at 1, unlike the other inputs, which rest at 0.
        vc->boostInput = 1;
        vc->brakeInput = 0;
    }
    TheManager::SetActiveLensFlares(false);
    GasButton::pressed = false;
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    // Drift mode survives a reset only while the extreme mode is on. The call below then carries
    // the result to the wheels.
    if (!TheManager::driftExtremeMode) TheManager::driftMode = false;
    reapplyWheelFriction();
}

void MenuController::StopCarForVisual() {
    ResetCarInputs();  // every input at rest, then the handbrake holds the car
    // Must follow the reset, which sets the handbrake to 0.
    if (VehicleController* vc = drvController.get()) vc->handbrakeInput = 1;
}

void MenuController::ResetCar() {
    auto* collision = dynamic_cast<CarCollision*>(TheManager::carCollision.get());
    Node* car = TheManager::carObject.get();
    // The car is put back only while it has touched something or stands on the ground, so it
    // cannot be lifted again and again in mid-air.
    if (!collision || !car || !(collision->touched || collision->grounded)) return;
    resetingCar = true;
    // Keeps the heading and drops pitch and roll: angles of (20, 90, 170) become (0, 90, 0).
    const Quat upright = Quat::euler(0, car->transform().eulerAngles().y, 0);
    const Vec3 raised = car->transform().position() + Vec3{0, 3, 0};
    if (Rigidbody* rb = car->getComponent<Rigidbody>()) {
        rb->setRotation(upright);
        rb->setPosition(raised);
        rb->setAngularVelocity({0, 0, 0});
    }
    // The transform gets the same pose as the rigid body, so that both agree at once and a car
    // without a body is moved too.
    car->transform().setPositionAndRotation(raised, upright);
    // Cleared so that the next reset needs a new touch or a grounded car.
    collision->touched = false;
}

}  // namespace mc
