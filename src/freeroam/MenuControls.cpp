// MenuControls: steering method and sensitivities, gear shifting, head lights, driving aids,
// drift/grip, neutral inputs and putting the car back on its wheels.
#include "freeroam/MenuControls.h"
#include <string>
#include <vector>
#include "controls/AccelerometerInputSetter.h"
#include "controls/ArrowsControlButton.h"
#include "controls/GasButton.h"
#include "controls/SteeringWheel.h"
#include "freeroam/CarCollision.h"
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
float storedSensitivity(const char* key) {
    // The player's name is the first part of the key, so each player keeps separate values; for a
    // player named P1 the key is P1ArrowSensitivity.
    return Prefs::getFloat(TheManager::currentPlayerName + key);
}
void storeSensitivity(const char* key, float v) {
    // The sensitivity formulas below expect a value from 0 to 1, so the range is enforced before
    // storing.
    Prefs::setFloat(TheManager::currentPlayerName + key, clamp01(v));
}
}  // namespace

void MenuControls::visitHandles(HandleVisitor& v) {
    v.all(arrowsControllerParent, steeringControllerParent, tiltControllerParent, nosPivot);
}

void MenuControls::applyStoredControls() {
    // Activating a set also stores its number, so an unknown stored value falls back to the arrows
    // and is replaced by 0.
    switch (Prefs::getInt(TheManager::currentPlayerName + "CurrentControllerType")) {
        case 1:
            ActivateSteeringController();
            break;
        case 2:
            ActivateTiltController();
            break;
        default:
            ActivateArrowsController();
            break;
    }
    // The three values live outside this class, in the input classes and wheels, and have to be
    // filled from the stored settings even for the sets that are hidden.
    SetArrowSensitivity();
    SetSteeringWheelSensitivity();
    SetTiltSensitivity();
}

void MenuControls::mountInsideCamera() {
    CarKeeper* keeper = TheManager::carKeeper.get();
    Node* inside = keeper ? keeper->insideCameraTransform.get() : nullptr;
    VehicleController* vc = owner().drvController.get();
    Node* chassis = vc ? vc->chassis.get() : nullptr;
    // Both the camera mount and the chassis are needed; with either one missing the mount keeps
    // its present parent.
    if (!inside || !chassis) return;
    inside->setParent(chassis, true);
    if (auto* joint = inside->getComponent<Joint>()) {
        Node* body = chassis->parent();
        // The joint is tied to the body on the chassis's parent. If there is none, it receives
        // null.
        joint->setConnectedBody(body ? body->getComponent<Rigidbody>() : nullptr);
    }
}

Coroutine MenuControls::settleCar() {
    zeroCarVelocity();
    co_await next_frame();
    // Clearing again one frame later removes any speed the car picked up in between.
    zeroCarVelocity();
}

void MenuControls::zeroCarVelocity() {
    VehicleController* vc = owner().drvController.get();
    if (Rigidbody* rb = vc ? vc->rigidbody() : nullptr) {
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
    }
}

// ---- steering method ---------------------------------------------------------------------------

void MenuControls::showControlSet(int type, Vec3 nosPosition) {
    // The type is stored before the refresh at the end, because the settings tab reads it back
    // from there for its label.
    Prefs::setInt(TheManager::currentPlayerName + "CurrentControllerType", type);
    // The position in this array is the stored type: 0 arrows, 1 steering wheel, 2 tilt.
    // Reordering it would show the wrong set for the settings already saved.
    const Handle<Node>* sets[3] = {&arrowsControllerParent, &steeringControllerParent,
                                   &tiltControllerParent};
    for (int i = 0; i < 3; ++i)
        if (Node* n = sets[i]->get()) n->setActive(i == type);
    if (Node* nos = nosPivot.get()) nos->transform().setLocalPosition(nosPosition);
    owner().pause.refreshSettingsTab();
}

void MenuControls::ActivateArrowsController() { showControlSet(0, {0, 0, 0}); }
void MenuControls::ActivateSteeringController() { showControlSet(1, {0, 40, 0}); }
void MenuControls::ActivateTiltController() { showControlSet(2, {0, -100, 0}); }

// ---- sensitivities -----------------------------------------------------------------------------

void MenuControls::SetArrowSensitivity() {
    const float s = storedSensitivity("ArrowSensitivity");
    // Stored values of 0, 0.5 and 1 give 2, 3.5 and 5.
    ArrowsControlButton::sensitivity = (s * 1.5f + 1.0f) * 2.0f;
}

void MenuControls::SetSteeringWheelSensitivity() {
    // A higher setting gives a smaller full-lock angle, so less turning is needed: 0 gives 300,
    // 0.5 gives about 171 and 1 gives 120.
    const float maxAngle = 300.0f / (storedSensitivity("SteeringWheelSensitivity") * 1.5f + 1.0f);
    // Every wheel of the scene, also the one of a steering set that is hidden now.
    for (Node* root : Node::roots())
        for (SteeringWheel* w : root->getComponentsInChildren<SteeringWheel>(true))
            w->maxAngle = maxAngle;
}

void MenuControls::SetTiltSensitivity() {
    const float s = storedSensitivity("TiltSensitivity");
    // The result runs from 0.8 at 0 to 2.3 at 1, so the lowest setting still steers.
    AccelerometerInputSetter::sensitivity = s * 1.5f + 0.8f;
}

void MenuControls::ArrowSensitivityChanged(float value) {
    // Storing comes first because the setter reads the value back, already clamped; a slider value
    // of 1.2 therefore acts as 1.
    storeSensitivity("ArrowSensitivity", value);
    SetArrowSensitivity();
}

void MenuControls::SteeringWheelSensitivityChanged(float value) {
    storeSensitivity("SteeringWheelSensitivity", value);
    SetSteeringWheelSensitivity();
}

void MenuControls::TiltSensitivityChanged(float value) {
    storeSensitivity("TiltSensitivity", value);
    SetTiltSensitivity();
}

// ---- gears -------------------------------------------------------------------------------------

void MenuControls::ManualShiftingButton() {
    // The live setting is changed before the refresh, since the gear label reads it and not the
    // stored number. That number is 1 for manual and 0 for automatic.
    VehicleSettings::instance().useAutomaticGear = false;
    Prefs::setInt(TheManager::currentPlayerName + "CurrentGearShiftingType", 1);
    owner().pause.refreshSettingsTab();
}

void MenuControls::AutomaticShiftingButton() {
    VehicleSettings::instance().useAutomaticGear = true;
    Prefs::setInt(TheManager::currentPlayerName + "CurrentGearShiftingType", 0);
    owner().pause.refreshSettingsTab();
}

void MenuControls::GearUp() {
    VehicleController* vc = owner().drvController.get();
    // The top gear has index totalGears() - 1, so with six gears a request in gear 5 is ignored,
    // as is one made during a change.
    if (!vc || vc->currentGear >= vc->totalGears() - 1 || vc->changingGear) return;
    // From reverse the next gear up is 0, whatever number currentGear holds.
    vc->startChangeGear(vc->direction == -1 ? 0 : vc->currentGear + 1);
}

void MenuControls::GearDown() {
    VehicleController* vc = owner().drvController.get();
    // Gear 0 can still go down to -1, and from there further requests are refused.
    if (!vc || vc->currentGear < 0) return;
    vc->startChangeGear(vc->currentGear - 1);
}

// ---- lights and aids ---------------------------------------------------------------------------

void MenuControls::HeadLightsButton() {
    if (headLightsOn)
        DisableHeadLights();
    else
        EnableHeadLights();
}

void MenuControls::EnableHeadLights() {
    if (Node* lights = TheManager::headLightsParent.get()) lights->setActive(true);
    // Flares are switched on just in the chase view, while DisableHeadLights hides them in any
    // view.
    if (owner().cameras.currentCameraMode == "TPS") owner().cameras.showHeadLightFlares(true);
    headLightsOn = true;
}

void MenuControls::DisableHeadLights() {
    if (Node* lights = TheManager::headLightsParent.get()) lights->setActive(false);
    owner().cameras.showHeadLightFlares(false);
    headLightsOn = false;
}

void MenuControls::AbsButton() {
    if (VehicleController* vc = owner().drvController.get()) vc->ABS = !vc->ABS;
}

void MenuControls::EspButton() {
    if (VehicleController* vc = owner().drvController.get()) {
        vc->ESP = !vc->ESP;
        // TCS is set equal to ESP and not toggled on its own, so the two agree after each press
        // even if they differed before.
        vc->TCS = vc->ESP;
    }
}

void MenuControls::reapplyWheelFriction() {
    VehicleController* vc = owner().drvController.get();
    if (!vc) return;
    // The flag in TheManager has no effect on the wheels until it is copied here and the friction
    // is applied, so code that changes driftMode calls this afterwards.
    vc->driftFriction = TheManager::driftMode;
    vc->applyFrontRearFriction();
}

void MenuControls::DriftGripButton() {
    // The extreme flag is what makes the choice last: driftEndCheck and ResetCarInputs clear
    // driftMode only while it is off.
    TheManager::driftExtremeMode = !TheManager::driftExtremeMode;
    TheManager::driftMode = !TheManager::driftMode;
    reapplyWheelFriction();
}

// ---- inputs and reset --------------------------------------------------------------------------

void MenuControls::ResetCarInputs() {
    if (VehicleController* vc = owner().drvController.get()) {
        vc->throttleInput = 0;
        vc->steerInput = 0;
        vc->handbrakeInput = 0;
        // Boost rests at 1, unlike the other inputs, which rest at 0.
        vc->boostInput = 1;
        vc->brakeInput = 0;
    }
    TheManager::SetActiveLensFlares(false);
    // The pressed flag is shared by the whole class, so a press that was never released has to be
    // cleared here.
    GasButton::pressed = false;
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);
    // A drift mode that was on just for the moment ends with the reset, and the friction is
    // applied again to match.
    if (!TheManager::driftExtremeMode) TheManager::driftMode = false;
    reapplyWheelFriction();
}

void MenuControls::StopCarForVisual() {
    ResetCarInputs();  // every input at rest, then the handbrake holds the car
    // This has to follow the reset, which writes 0 to the handbrake.
    if (VehicleController* vc = owner().drvController.get()) vc->handbrakeInput = 1;
}

// Tries a fixed list of spots in order of preference and returns the first with room. For an
// unturned car at (10, 0, 5) the order starts with that point, then (13, 0, 5) and (7, 0, 5).
Vec3 MenuControls::freeSpotNear(Vec3 at, Quat facing, const Rigidbody* own) {
    // Where the bike stands, else beside or behind it: the first spot with room for it (no
    // traffic car, wall or prop in the way), lifted so that it drops onto its wheels.
    const Vec3 right = facing * Vec3::right(), back = facing * -Vec3::forward();
    const Vec3 offsets[] = {{},         right * 3, right * -3, back * 4,  right * 6,
                            right * -6, back * 8,  right * 9,  right * -9};
    std::vector<Collider*> found;
    for (const Vec3& o : offsets) {
        const Vec3 spot = at + o;
        // Triggers are ignored, so pickup and zone volumes do not make a spot count as taken.
        Physics::overlapSphere(spot + Vec3{0, kRoomHeight, 0}, kResetRoom, found, kAllLayers,
                               QueryTriggerInteraction::Ignore);
        // The car's own colliders are skipped, or the spot it stands on would always look
        // occupied. With no body given, any collider found blocks the spot.
        bool free = true;
        for (Collider* c : found)
            if (!own || c->attachedRigidbody() != own) free = false;
        if (free) return spot + Vec3{0, kResetLift, 0};
    }
    // When all the spots are taken, the car is lifted where it stands, so a reset always has a
    // position to use.
    return at + Vec3{0, kResetLift, 0};
}

void MenuControls::ResetCar() {
    auto* collision = dynamic_cast<CarCollision*>(TheManager::carCollision.get());
    Node* carNode = TheManager::carObject.get();
    // A car that is in the air and has touched nothing cannot be reset.
    if (!collision || !carNode || !(collision->touched || collision->grounded)) return;
    // The flag keeps JumpStep from scoring the lift and the drop that follows as a jump.
    owner().scoring.resetingCar = true;
    // The heading is kept while pitch and roll are cleared: a car lying at (0, 90, 180) ends at
    // (0, 90, 0).
    const Quat upright = Quat::euler(0, carNode->transform().eulerAngles().y, 0);
    const Vec3 from = carNode->transform().position();
    const Vec3 raised = freeSpotNear(from, upright, carNode->getComponent<Rigidbody>());
    if (Rigidbody* rb = carNode->getComponent<Rigidbody>()) {
        // The body and the node below receive the same pose, so physics and scene agree at once; a
        // car without a body is moved through its node alone.
        rb->setRotation(upright);
        rb->setPosition(raised);
        rb->setAngularVelocity({0, 0, 0});
    }
    carNode->transform().setPositionAndRotation(raised, upright);
    // The start position was read before the move, because the node's own transform already holds
    // the new one here.
    owner().totals.rebase(from, raised);
    // With the touch cleared, JumpStep can count jumps again.
    collision->touched = false;
}

}  // namespace mc
