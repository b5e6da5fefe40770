// VehicleHandling: creation and start, the per-frame rules (braking drag, needles, front steering
// group, chase view grounding), the physics-step rules (lean, rough ground, airborne steadying and
// downforce, slow-drift torque, drift push), the nitro view and lights, the first-person roll.
#include "controls/VehicleHandling.h"
#include <algorithm>
#include <cmath>
#include "controls/DriveInput.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleCamera.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Adds this game's driving feel on top of a VehicleController, which calls back through the hooks
// installed here. Small pure functions hold the formulas, and the frame, physics and camera
// callbacks feed them live values and apply the results. The lean computed in the physics step is
// kept in `wantedRot`, from which the first-person camera later takes its roll. The default engine
// torque and view limits must be captured before drifting or nitro changes them, because both
// effects are measured from those defaults.
constexpr float kRadToDeg = 57.29578f;

// The player's chase camera when it follows this car.
VehicleCamera* cameraOf(const VehicleController& vc) {
    // Null for any car the camera is not following, so other cars' callbacks leave the player's
    // view alone.
    VehicleCamera* cam = TheManager::drv_camera.get();
    return cam && cam->playerCar.get() == &vc ? cam : nullptr;
}

Node* firstChild(const Handle<Node>& h) {
    Node* n = h.get();
    return n && n->childCount() > 0 ? n->child(0) : nullptr;
}
}  // namespace

// ---- arithmetic ----

float VehicleHandling::leanAngle(float steerInput, float speedKmh) {
    // Full steer at 100 km/h gives -27.5 degrees; from 200 km/h on the speed factor stays at 1, so
    // the lean never grows with speed beyond that.
    return -55.0f * steerInput * clamp01(speedKmh / 200.0f);
}

float VehicleHandling::effectiveOffroadAbility(float offroadAbility) {
    // Zero or negative ability counts as 1, which keeps the drag formula from dividing by zero or
    // lowering the drag.
    return offroadAbility > 0 ? offroadAbility : 1.0f;
}

float VehicleHandling::roughGroundDrag(float offroad, float sand, float offroadAbility) {
    if (!(offroad > 0 || sand > 0)) return TheManager::defaultRigidDrag;
    // Offroad 7 with ability 2 adds 0.5 to the default drag. Sand alone gets past the test above
    // but adds nothing, as only `offroad` enters the sum.
    return TheManager::defaultRigidDrag +
           (offroad / 7.0f) / effectiveOffroadAbility(offroadAbility);
}

Color VehicleHandling::dustColor(float l, float sand) {
    // Brightness 0.7 on sand 0.5 gives (0.7, 0.49, 0.35) with alpha 0.35; without sand the dust is
    // fully transparent.
    return Color(l, 0.7f * l, 0.5f * l, clamp01(l * sand));
}

float VehicleHandling::engineTorqueFor(bool driftingNow, float speedKmh, float defaultTorque,
                                       float driftTorque) {
    return driftingNow && speedKmh < 35.0f ? driftTorque : defaultTorque;
}

Vec3 VehicleHandling::brakeForce(float brakeInput, int direction, float speedKmh) {
    if (brakeInput > 0.5f && direction == 1) return {0, 0, -20.0f * speedKmh};
    return {};
}

float VehicleHandling::frontSteerYaw(float wheelSteerAngle, float speedKmh) {
    // The divisor is 1 at standstill and 2 at 70 km/h, so a wheel angle of 30 degrees shows as 15
    // there.
    return wheelSteerAngle / ((speedKmh + 70.0f) / 70.0f);
}

Vec3 VehicleHandling::steadyingTorque(Vec3 bodyUp, Vec3 w, float stab, float stabSpeed) {
    float spin = w.magnitude();
    if (spin < 1e-6f || stabSpeed == 0) return {};  // no axis to turn about
    // The angle the body would turn at its present spin over `stab / stabSpeed` seconds. Torque
    // then comes from the predicted tilt, so it also damps a spin that is about to overshoot.
    float angle = spin * kRadToDeg * stab / stabSpeed;
    Vec3 predictedUp = Quat::angleAxis(angle, w / spin) * bodyUp;
    return cross(predictedUp, Vec3::up()) * stabSpeed;
}

// ---- creation and start ----

VehicleHandling* VehicleHandling::attachTo(VehicleController& vc) {
    Node* n = vc.node();
    VehicleHandling* h = n->getComponent<VehicleHandling>();
    if (!h) h = n->addComponent<VehicleHandling>();
    vc.setHandlingHooks(h);
    return h;
}

VehicleController* VehicleHandling::controller() const {
    return node()->getComponentInParent<VehicleController>();
}

void VehicleHandling::awake() {
    currentLightStrenght = 0.7f;
    VehicleController* vc = controller();
    if (!vc) return;
    vc->setHandlingHooks(this);
    if (Rigidbody* rb = vc->rigidbody()) rb->setDrag(TheManager::defaultRigidDrag);
}

void VehicleHandling::start() {
    VehicleController* vc = controller();
    if (!vc) return;
    if (!TheManager::menu)
        if (const CarKeeper* k = vc->node()->getComponent<CarKeeper>()) {
            if (!speedArrow) speedArrow = firstChild(k->speedArrow);
            if (!rpmArrow) rpmArrow = firstChild(k->rpmArrow);
        }
    defaultEngineTorque = vc->engineTorque;
    // An engine torque of 400 becomes 520 for slow drifts.
    driftEngineTorque = defaultEngineTorque * 1.3f;
    torquesSet_ = true;
    captureChaseView();
}

void VehicleHandling::captureChaseView() {
    // The drive controller's limits when it captured them; else the camera's own before any burst.
    if (rideMaxFOV > 0) {
        defMinFOV = rideMinFOV;
        defMaxFOV = rideMaxFOV;
        return;
    }
    VehicleController* vc = controller();
    VehicleCamera* cam = vc ? cameraOf(*vc) : nullptr;
    // Captured once only: a second capture could take an already widened view as the default.
    if (!cam || defMaxFOV > 0) return;
    defMinFOV = cam->tpsMinimumFOV;
    defMaxFOV = cam->tpsMaximumFOV;
}

// ---- every frame ----

void VehicleHandling::vehicleFrameBeforeInputs(VehicleController& vc) {
    if (TheManager::menu) {
        vc.engineSoundsEnabled = false;  // menu cars keep their sounds as they are
        return;
    }
    blowTime += Time::deltaTime();
    if (Node* n = speedArrow.get())
        n->transform().setLocalEulerAngles({0, vc.speed * TheManager::mileMultiplier, 0});
    if (Node* n = rpmArrow.get()) n->transform().setLocalEulerAngles({0, vc.engineRPM / 15.0f, 0});
    const CarKeeper* keeper = vc.node()->getComponent<CarKeeper>();
    Node* steerGroup = keeper ? keeper->frontSteerParent.get() : nullptr;
    if (WheelCollider* front = vc.frontWheelCollider.get(); front && steerGroup) {
        float a = frontSteerYaw(front->steerAngle, vc.speed);
        // The rotation adds to the current pose, so only the change since the last frame is
        // applied: from 10 to 15 degrees turns it by 5. Passing the full angle would spin the
        // group further every frame.
        steerGroup->transform().rotate({0, a - lastY, 0}, true);
        lastY = a;
    }
    if (VehicleCamera* cam = cameraOf(vc)) cam->setGrounded(DriveInput::carGrounded(vc));
}

// ---- every physics step ----

void VehicleHandling::vehiclePhysicsStep(VehicleController& vc) {
    Transform& t = vc.node()->transform();
    wantedRot = leanAngle(vc.steerInput, vc.speed);
    Vec3 e = t.eulerAngles();
    // Only the roll is replaced; pitch and yaw stay as physics left them. This comes before the
    // menu test, so menu cars lean too.
    t.setRotation(Quat::euler(e.x, e.y, wantedRot));
    if (TheManager::menu) return;

    roughGround(vc);
    airborne(vc);
    // Covers a physics step that runs before start(). The capture must precede the write below, or
    // a drift torque could be stored as the default.
    if (!torquesSet_) {
        defaultEngineTorque = vc.engineTorque;
        driftEngineTorque = defaultEngineTorque * 1.3f;
        torquesSet_ = true;
    }
    vc.engineTorque =
        engineTorqueFor(vc.driftingNow, vc.speed, defaultEngineTorque, driftEngineTorque);

    Rigidbody* rb = vc.rigidbody();
    // The brake's extra force acts every physics step: the stopping distance does not depend on
    // how many frames are drawn.
    if (rb) {
        Vec3 f = brakeForce(vc.brakeInput, vc.direction, vc.speed);
        if (f.z != 0) rb->addRelativeForce(f);
    }
    if (rb && TheManager::driftMode && vc.rearWheelsGrounded()) {
        // The turn follows the sign of the steering and needs throttle, while the forward push
        // uses its size alone: 60 km/h at full steer gives an acceleration of 2 either way.
        rb->addTorque(t.up() * (vc.steerInput * vc.throttleInput * 1.15f), ForceMode::Acceleration);
        rb->addForce(t.forward() * (vc.speed / 30.0f * std::fabs(vc.steerInput)),
                     ForceMode::Acceleration);
    }
}

void VehicleHandling::airborne(VehicleController& vc) {
    Rigidbody* rb = vc.rigidbody();
    if (!rb || DriveInput::carGrounded(vc)) return;
    Vec3 torque = steadyingTorque(vc.node()->transform().up(), rb->angularVelocity(), stability,
                                  stabilitySpeed);
    if (torque.sqrMagnitude() > 0) rb->addTorque(torque);
    // Relative force acts along the car's own axes, so a tilted car is pushed towards its
    // underside rather than straight down.
    if (!TheManager::dontApplyDownforce)
        rb->addRelativeForce({0, Physics::gravity().y * 100.0f, 0});
}

// ---- nitro ----

void VehicleHandling::vehicleNitroBurstStart(VehicleController& vc) {
    VehicleCamera* cam = cameraOf(vc);
    // A burst already showing must not widen the view twice, since only the last deltas are
    // remembered for taking back.
    if (!cam || nitroFovOn_) return;
    captureChaseView();
    // The burst widens the view to the ride's default + 7 / + 9; what it adds is taken back
    // when it ends, so a speed-boost volume's own widening in between stays as it is.
    nitroMinDelta_ = std::max(0.0f, defMinFOV + 7 - cam->tpsMinimumFOV);
    // With a default of 60 the goal is 69: a camera at 60 gains 9, one already at 65 gains 4, and
    // one at 70 gains nothing rather than being narrowed.
    nitroMaxDelta_ = std::max(0.0f, defMaxFOV + 9 - cam->tpsMaximumFOV);
    cam->tpsMinimumFOV += nitroMinDelta_;
    cam->tpsMaximumFOV += nitroMaxDelta_;
    nitroFovOn_ = true;
}

void VehicleHandling::vehicleNitroEffectsOff(VehicleController& vc, bool burstWasRunning) {
    // The lights are shared, so another car's nitro ending must not switch off the player's.
    if (TheManager::drv_controller.get() != &vc) return;
    if (Node* n = TheManager::nosLightEffectParent.get(); n && n->activeSelf()) n->setActive(false);
    VehicleCamera* cam = cameraOf(vc);
    if (!burstWasRunning || !cam || !nitroFovOn_) return;
    cam->tpsMinimumFOV -= nitroMinDelta_;
    cam->tpsMaximumFOV -= nitroMaxDelta_;
    // Back on the ride's default when nothing else widened it (no float residue).
    auto snap = [](float& v, float def) {
        if (std::fabs(v - def) < 1e-3f) v = def;
    };
    snap(cam->tpsMinimumFOV, defMinFOV);
    snap(cam->tpsMaximumFOV, defMaxFOV);
    nitroFovOn_ = false;
}

// ---- camera ----

void VehicleHandling::vehicleCameraLateUpdate(VehicleCamera& cam) {
    if (cam.cameraMode != VehicleCamera::CameraMode::FPS) return;
    // Closes 8% of the gap in a 0.02 s frame; the clamp stops frames longer than 0.25 s from
    // overshooting.
    cameraWantedRot = lerpf(cameraWantedRot, -wantedRot, clamp01(Time::deltaTime() * 4.0f));
    cam.node()->transform().setLocalEulerAngles(
        {std::fabs(cameraWantedRot) / 10.0f, 0, cameraWantedRot});
}

}  // namespace mc
