// VehicleController: set-up, the per-frame work (hooks, wheel models, sounds) and the physics
// step (steering, gearbox, engine, brakes, aids, nitro, drift detection). Friction set-up and
// the ground table live in VehicleFriction.cpp, sounds in VehicleSounds.cpp.
#include "platform/vehicle/VehicleController.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleHandlingHooks.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mc {

namespace {
// Turns pedal and steering inputs into wheel torques, steer angles and corrections of the body,
// once per physics step. awake first fills the wheel handles that the rest works on. Within
// physicsStep the order matters, since stages pass results on through fields: applySteering sets
// the angle that ESP and the steering helper compare the yaw with, updateGearbox sets the
// direction used by engine and brakes, and updateNitro sets the burning flag that updateEngine
// reads. The game's hooks run after the inputs are clamped and again at the end of the step.
// update only serves what is seen and heard.
constexpr float kMsToKmh = 3.6f;
}

// ---- set-up ----

void VehicleController::awake() {
    setupWheels();
    if (Rigidbody* rb = rigidbody()) {
        // The node's world position is converted into the car's local space; without such a node
        // the body keeps its own centre of mass.
        if (centerOfMassNode)
            rb->setCenterOfMass(node()->transform().inverseTransformPoint(
                centerOfMassNode->transform().position()));
        // Keeps a fast body from passing through a thin collider between two steps: at 180 km/h a
        // step of 0.02 s covers 1 m.
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        rb->setInterpolation(RigidbodyInterpolation::Interpolate);
        rb->setMaxAngularVelocity(10.0f);
    }
    if (runEngineAtAwake) engineRunning = true;
}

void VehicleController::start() { ensureSounds(); }

void VehicleController::setupWheels() {
    // Wheels not given: the wheel colliders below, ordered front left, front right, rear left,
    // rear right by their local position.
    bool any = false;
    // A single wheel given by hand turns the search off; slots left empty then stay empty, and the
    // wheel loops skip them.
    for (auto& w : wheelColliders) any = any || bool(w);
    if (!any) {
        auto found = node()->getComponentsInChildren<WheelCollider>(true);
        std::vector<std::pair<Vec3, WheelCollider*>> list;
        for (auto* w : found)
            list.push_back(
                {node()->transform().inverseTransformPoint(w->node()->transform().position()), w});
        // Larger z is further forward and smaller x further left. Wheels whose z differs by up to
        // 1 mm count as one axle, so that rounding does not decide the order.
        std::sort(list.begin(), list.end(), [](auto& a, auto& b) {
            if (std::fabs(a.first.z - b.first.z) > 1e-3f) return a.first.z > b.first.z;
            return a.first.x < b.first.x;
        });
        for (size_t i = 0; i < list.size() && i < size_t(kWheelCount); ++i)
            wheelColliders[i] = list[i].second;
    }
    // The left wheel stands for its axle unless a wheel was assigned.
    if (!frontWheelCollider) frontWheelCollider = wheelColliders[FrontLeft].get();
    if (!rearWheelCollider) rearWheelCollider = wheelColliders[RearLeft].get();
    for (int i = 0; i < kWheelCount; ++i) {
        WheelCollider* w = wheelColliders[i].get();
        if (!w) continue;
        w->castWithoutRoll = true;
        // Keeps the friction and suspension values the wheel has at set-up; recorded tells a
        // filled slot from that of a missing wheel.
        WheelSetupData& s = setup_[i];
        s.forwardExtremumSlip = w->forwardFriction.extremumSlip;
        s.forwardExtremumValue = w->forwardFriction.extremumValue;
        s.forwardAsymptoteSlip = w->forwardFriction.asymptoteSlip;
        s.forwardAsymptoteValue = w->forwardFriction.asymptoteValue;
        s.forwardStiffness = w->forwardFriction.stiffness;
        s.sidewaysExtremumSlip = w->sidewaysFriction.extremumSlip;
        s.sidewaysExtremumValue = w->sidewaysFriction.extremumValue;
        s.sidewaysAsymptoteSlip = w->sidewaysFriction.asymptoteSlip;
        s.sidewaysAsymptoteValue = w->sidewaysFriction.asymptoteValue;
        s.sidewaysStiffness = w->sidewaysFriction.stiffness;
        s.forceAppPointDistance = w->forceAppPointDistance;
        s.damper = w->suspensionSpring.damper;
        s.recorded = true;
    }
}

void VehicleController::onEnable() {}

void VehicleController::onDisable() {
    for (auto& h : wheelColliders)
        if (WheelCollider* w = h.get()) {
            // No physics step rewrites the torques while the component is off, so the drive is
            // removed and the brake put on here; otherwise the last torques would stay on the
            // wheels.
            w->motorTorque = 0;
            w->brakeTorque = brakeTorque;
        }
}

// Can be null. applySteeringHelper uses the result untested and relies on the check at the top of
// physicsStep.
Rigidbody* VehicleController::rigidbody() const { return node()->getComponent<Rigidbody>(); }

void VehicleController::setHandlingHooks(Component* hooks) { handlingHooksComponent = hooks; }
// Null when no component is set or when it does not implement the hooks interface; callers then
// skip the game's rules.
VehicleHandlingHooks* VehicleController::handlingHooks() const {
    return dynamic_cast<VehicleHandlingHooks*>(handlingHooksComponent.get());
}

void VehicleController::setDefaultOffroadParticles(Node* object) {
    defaultOffroadParticleObject = object;
    defaultOffroadParticles =
        object ? object->getComponentInChildren<ParticleSystem>(true) : nullptr;
    if (ParticleSystem* ps = defaultOffroadParticles.get()) ps->emissionEnabled = false;
}

// In m/s and signed, negative when rolling backwards, unlike speed, which is in km/h and has no
// sign.
float VehicleController::forwardSpeed() const {
    Rigidbody* rb = rigidbody();
    return rb ? dot(rb->velocity(), node()->transform().forward()) : 0.0f;
}

bool VehicleController::anyWheelGrounded() const {
    for (auto& h : wheelColliders)
        if (h && h->isGrounded()) return true;
    return false;
}

bool VehicleController::rearWheelsGrounded() const {
    WheelCollider* a = wheelColliders[RearLeft].get();
    WheelCollider* b = wheelColliders[RearRight].get();
    return (a && a->isGrounded()) || (b && b->isGrounded());
}

// ---- engine and gearbox controls ----

void VehicleController::startEngine() { engineRunning = true; }
void VehicleController::killEngine() {
    engineRunning = false;
    engineRPM = 0;
}

// Only notes the target and starts the timer; updateGearbox makes the change when the timer runs
// out. Gear -1 is reverse and 0 is first, so five gears allow -1 to 4. A call during a shift
// replaces the target and restarts the timer.
void VehicleController::startChangeGear(int gear) {
    gear = std::clamp(gear, -1, std::max(0, totalGears() - 1));
    if (gear == currentGear && !changingGear) return;
    targetGear_ = gear;
    changingGear = true;
    gearTimer_ = std::max(0.0f, gearShiftingDelay);
}

void VehicleController::gearUp() {
    if (changingGear || currentGear >= totalGears() - 1) return;
    startChangeGear(direction == -1 ? 0 : currentGear + 1);
}

// From first gear this selects reverse, as 0 - 1 is -1; in reverse it does nothing.
void VehicleController::gearDown() {
    if (changingGear || currentGear < 0) return;
    startChangeGear(currentGear - 1);
}

// ---- per frame ----

void VehicleController::update() {
    if (VehicleHandlingHooks* h = handlingHooks()) h->vehicleFrameBeforeInputs(*this);
    updateWheelModels();
    if (engineSoundsEnabled) updateSounds();
    if (skidTrailsEnabled) laySkidTrails();
}

void VehicleController::updateWheelModels() {
    for (int i = 0; i < kWheelCount; ++i) {
        WheelCollider* w = wheelColliders[i].get();
        Node* m = wheelModels[i].get();
        if (!w || !m) continue;
        Vec3 p;
        Quat q;
        w->getWorldPose(p, q);
        m->transform().setPositionAndRotation(p, q);
    }
}

// ---- physics step ----

void VehicleController::fixedUpdate() { physicsStep(Time::fixedDeltaTime()); }

void VehicleController::physicsStep(float dt) {
    Rigidbody* rb = rigidbody();
    if (!rb) return;
    Transform& t = node()->transform();
    // Takes in sideways and vertical motion too, so a falling or sliding bike has speed even where
    // forwardSpeed is near zero.
    speed = rb->velocity().magnitude() * kMsToKmh;
    throttleInput = clamp01(throttleInput);
    drivenThrottle_ = throttleInput;  // what the engine sound follows
    brakeInput = clamp01(brakeInput);
    handbrakeInput = clamp01(handbrakeInput);
    steerInput = clampf(steerInput, -1, 1);
    // Overrides the inputs to hold the bike on the handbrake. drivenThrottle_ was taken before
    // this, so it keeps the pedal's value.
    if (!canControl) {
        throttleInput = steerInput = 0;
        boostInput = 1;
        brakeInput = 0;
        handbrakeInput = 1;
    }
    if (repairNow)
        repairNow = false;  // the body keeps no deformation: the request is served at once

    // The controller owns the roll: the spin about the heading is removed and the roll set to
    // zero; game rules may then set their own lean (the wheels cast without the roll).
    Vec3 w = rb->angularVelocity();
    Vec3 fwdAxis = t.forward();
    rb->setAngularVelocity(w - fwdAxis * dot(w, fwdAxis));
    Vec3 e = t.eulerAngles();
    // deltaAngle wraps, so a roll of 359.995 degrees counts as -0.005 and leaves the rotation
    // alone.
    if (std::fabs(deltaAngle(0, e.z)) > 0.01f) t.setRotation(Quat::euler(e.x, e.y, 0));

    float torqueNow = engineTorque;
    if (VehicleHandlingHooks* h = handlingHooks()) {
        h->vehiclePhysicsStep(*this);
        // Read again because the hook may have changed engineTorque for this step.
        torqueNow = engineTorque;
    }
    applySteering();
    updateGearbox(dt);
    updateNitro(dt);
    updateEngine(dt, torqueNow);
    applyBrakes();
    applyESP();
    // Skipped in the air, where it would bend the flight path towards the heading.
    if (useSteeringHelper && anyWheelGrounded()) applySteeringHelper(dt);
    updateGroundFriction();
    updateDrift();
    if (VehicleHandlingHooks* h = handlingHooks()) h->vehiclePhysicsStepEnd(*this);
}

void VehicleController::applySteering() {
    // The limit slides from steerAngle at rest to highspeedsteerAngle at the reference speed. With
    // 30 and 10 degrees and a reference of 100 km/h, half steer at 50 km/h gives a limit of 20 and
    // an angle of 10. A reference of zero or less uses the high-speed angle throughout.
    float f = highspeedsteerAngleAtspeed > 0 ? clamp01(speed / highspeedsteerAngleAtspeed) : 1.0f;
    float limit = lerpf(steerAngle, highspeedsteerAngle, f);
    currentSteer_ = steerInput * limit;
    for (int i : {FrontLeft, FrontRight})
        if (WheelCollider* wc = wheelColliders[i].get()) wc->steerAngle = currentSteer_;
}

void VehicleController::updateGearbox(float dt) {
    if (changingGear) {
        gearTimer_ -= dt;
        if (gearTimer_ <= 0) {
            currentGear = targetGear_;
            direction = currentGear < 0 ? -1 : 1;
            changingGear = false;
        }
        // Nothing else is decided during a shift, nor in the step that completes it.
        return;
    }
    float fwd = forwardSpeed();
    if (!VehicleSettings::instance().useAutomaticGear) return;
    // Reverse: brake held at a standstill; back to first with the throttle.
    if (direction == 1 && brakeInput > 0.5f && throttleInput < 0.1f && fwd < 0.6f && speed < 4) {
        // Both measures are tested because a bike sliding broadside has little forward speed but
        // is not at a standstill.
        startChangeGear(-1);
        return;
    }
    // Rolling back faster than 0.6 m/s, the throttle acts as a brake in applyBrakes; first gear is
    // asked for once the bike has slowed to that.
    if (direction == -1 && throttleInput > 0.1f && fwd > -0.6f) {
        startChangeGear(0);
        return;
    }
    if (direction == -1 || totalGears() <= 0) return;
    float frac = engineRPM / std::max(1.0f, maxEngineRPM);
    // Holds the seconds since the last automatic shift, counting only steps that get this far, so
    // time spent shifting is left out.
    lastAutoShift_ += dt;
    if (lastAutoShift_ < kAutoShiftPause) return;
    // The gap between 0.9 and 0.45 stops the gearbox from hunting. With five gears, 200 km/h and
    // 1000 to 8000 rpm, first shifts up near 35 km/h; second then turns at about 4100 rpm, a
    // fraction of 0.51, and is kept.
    if (frac > 0.9f && currentGear < totalGears() - 1 && throttleInput > 0.1f) {
        startChangeGear(currentGear + 1);
        lastAutoShift_ = 0;
    } else if (frac < 0.45f && currentGear > 0) {
        startChangeGear(currentGear - 1);
        lastAutoShift_ = 0;
    }
}

void VehicleController::updateEngine(float dt, float torqueNow) {
    int n = totalGears();
    float fwdKmh = std::fabs(forwardSpeed()) * kMsToKmh;
    // Each gear covers an even share of the top speed; the engine speed follows the wheels.
    int g = std::clamp(currentGear, 0, std::max(0, n - 1));
    // With five gears and 200 km/h, first tops out at 40 km/h and third at 120.
    float gearTop = n > 0 ? maxSpeed * float(g + 1) / float(n) : maxSpeed;
    if (direction < 0) gearTop = std::max(10.0f, maxSpeed * 0.2f);
    float wheelRpm =
        minEngineRPM + (maxEngineRPM - minEngineRPM) * clamp01(fwdKmh / std::max(gearTop, 1.0f));
    // Used in the air and during a shift, when the wheels do not set the engine speed. Full
    // throttle reaches 80 percent of the range: 6600 rpm between 1000 and 8000.
    float freeRpm = minEngineRPM + (maxEngineRPM - minEngineRPM) * throttleInput * 0.8f;
    bool grounded = anyWheelGrounded();
    float targetRpm = engineRunning
                          ? (grounded && !changingGear ? std::max(wheelRpm, minEngineRPM) : freeRpm)
                          : 0.0f;
    // Limits the change to 12000 rpm per second, so a rise of 6000 rpm takes half a second.
    engineRPM = moveTowards(engineRPM, targetRpm, dt * 12000.0f);

    // Turbo builds with throttle and engine speed.
    float rpmFrac = clamp01(engineRPM / std::max(1.0f, maxEngineRPM));
    turboBoost = useTurbo ? moveTowards(turboBoost, throttleInput * rpmFrac, dt * 2.0f) : 0.0f;

    // In reverse the brake pedal drives the bike.
    float pedal = direction > 0 ? throttleInput : brakeInput;
    float curve;
    {
        // The curve has five points, a quarter of the maximum engine speed apart. A fraction of
        // 0.6 gives x 2.4, so the value lies 0.4 of the way from point 2 to point 3. At full speed
        // x is 4, and the clamp to 3 keeps i + 1 inside the table.
        float x = rpmFrac * 4.0f;
        int i = std::clamp(int(x), 0, 3);
        curve = lerpf(torqueCurve[i], torqueCurve[i + 1], x - float(i));
    }
    // Reverse borrows the ratio of first gear; the sign comes in only when the torque is given to
    // the wheels.
    float ratio = (n > 0 ? gearRatios[size_t(direction > 0 ? g : 0)] : 1.0f) * finalDriveRatio;
    // Nitro raises a top speed of 200 to 230 km/h. Without it speedFade is 1 at 200, 0.5 at 200.5
    // and 0 from 201 km/h.
    float top =
        direction > 0 ? maxSpeed * (nosBurning ? 1.15f : 1.0f) : std::max(10.0f, maxSpeed * 0.2f);
    // The drive fades out over the last km/h above the top speed: the bike reaches its top
    // speed and holds it.
    float speedFade = clamp01(top + 1.0f - fwdKmh);
    float torque = torqueNow * curve * ratio * pedal * speedFade;
    if (useTurbo) torque *= 1.0f + turboMultiplier * 0.3f * turboBoost;
    if (nosBurning) torque *= nosTorqueMultiplier;
    // Wheelie control: with the front wheel off the ground the drive eases off, so that a strong
    // engine lifts the front a little instead of turning the bike over.
    if (WheelCollider* front = frontWheelCollider.get(); front && !front->isGrounded())
        if (WheelCollider* rear = rearWheelCollider.get(); rear && rear->isGrounded())
            torque *= kWheelieDrive;
    if (!engineRunning || changingGear) torque = 0;
    // Traction control: cut the drive while a driven wheel spins.
    TCSAct = false;
    bool frontDriven = driveLayout != DriveLayout::RWD,
         rearDriven = driveLayout != DriveLayout::FWD;
    // At least one axle is driven whatever the layout, so this is 2 or 4 and can be divided by. A
    // torque of 400 gives 200 a wheel on one axle, or 100 on both.
    int driven = (frontDriven ? 2 : 0) + (rearDriven ? 2 : 0);
    for (int i = 0; i < kWheelCount; ++i) {
        WheelCollider* wc = wheelColliders[i].get();
        if (!wc) continue;
        bool isDriven = i < 2 ? frontDriven : rearDriven;
        float wt = isDriven ? torque / float(driven) : 0.0f;
        WheelHit hit;
        // The cut is per wheel, so one with grip keeps its full share. A strength of 0.5 turns 200
        // into 100.
        if (TCS && isDriven && wc->getGroundHit(hit) && std::fabs(hit.forwardSlip) > TCSThreshold) {
            wt *= 1.0f - TCSStrength;
            TCSAct = true;
        }
        wc->motorTorque = wt * float(direction);
    }
}

void VehicleController::applyBrakes() {
    float fwd = forwardSpeed();
    // Braking: the brake pedal going forward, the throttle while still rolling backwards.
    float pedal = direction > 0 ? brakeInput : (fwd < -0.5f ? throttleInput : 0.0f);
    // Covers rolling backwards in a forward gear, as on a slope: the throttle brakes as well until
    // the roll is nearly stopped.
    if (direction > 0 && fwd < -0.5f) pedal = std::max(pedal, throttleInput);
    // With no pedal pressed and almost no speed, half the brake torque is kept on so that the bike
    // does not creep.
    bool holding = throttleInput < 0.05f && brakeInput < 0.05f && speed < 1.5f;
    ABSAct = false;
    for (int i = 0; i < kWheelCount; ++i) {
        WheelCollider* wc = wheelColliders[i].get();
        if (!wc) continue;
        float b = brakeTorque * pedal;
        WheelHit hit;
        // The anti-lock releases a wheel that turns slower than the ground (a wheel spinning
        // faster, as after a hard launch, needs the brake all the more).
        if (ABS && b > 0 && wc->getGroundHit(hit) &&
            -(fwd >= 0 ? 1.0f : -1.0f) * hit.forwardSlip > ABSThreshold && speed > 8) {
            // Going forward, a forwardSlip of -0.5 counts as 0.5 and passes a threshold of 0.3,
            // while +0.5 counts as -0.5 and keeps the brake. Up to 8 km/h the wheels may lock, so
            // the bike can come to rest.
            b = 0;
            ABSAct = true;
        }
        // Added after the anti-lock, which therefore does not release the handbrake.
        if (i >= RearLeft) b += handbrakeTorque * handbrakeInput;
        if (holding) b = std::max(b, brakeTorque * 0.5f);
        wc->brakeTorque = b;
    }
}

void VehicleController::applyESP() {
    ESPAct = underSteering = overSteering = false;
    Rigidbody* rb = rigidbody();
    WheelCollider* f = wheelColliders[FrontLeft].get();
    WheelCollider* r = wheelColliders[RearLeft].get();
    if (!ESP || !rb || !f || !r || !anyWheelGrounded() || speed < 20) return;
    Transform& t = node()->transform();
    float wheelbase = std::fabs(t.inverseTransformPoint(f->node()->transform().position()).z -
                                t.inverseTransformPoint(r->node()->transform().position()).z);
    if (wheelbase < 0.1f) return;
    float v = forwardSpeed();
    // The yaw rate that the steer angle asks for without slip. At 15 m/s, 5 degrees and a
    // wheelbase of 1.5 m it is about 0.87 rad/s, which the grip limit of 9.81 / 15 then cuts to
    // 0.65.
    float wanted = v * std::tan(currentSteer_ * 3.14159265f / 180.0f) / wheelbase;
    // Grip bounds the yaw rate a tyre can hold: about 1 g of lateral acceleration.
    float gripLimit = 9.81f / std::max(std::fabs(v), 1.0f);
    wanted = clampf(wanted, -gripLimit, gripLimit);
    float yaw = dot(rb->angularVelocity(), t.up());
    float err = yaw - wanted;
    if (std::fabs(err) < ESPThreshold) return;
    ESPAct = true;
    // Turning faster than wanted is oversteer, anything else understeer, so exactly one flag is
    // set while ESP acts.
    overSteering = std::fabs(yaw) > std::fabs(wanted);
    underSteering = !overSteering;
    // Only the part of the error beyond the threshold is corrected, so the torque grows from zero
    // at its edge instead of jumping. An error of 0.3 with a threshold of 0.1 acts as 0.2, against
    // the spin. Acceleration mode makes the effect independent of the body's inertia.
    rb->addTorque(t.up() * (-(err - std::copysign(ESPThreshold, err)) * ESPStrength * 2.0f),
                  ForceMode::Acceleration);
}

void VehicleController::applySteeringHelper(float dt) {
    Rigidbody* rb = rigidbody();
    Transform& t = node()->transform();
    Vec3 v = rb->velocity();
    Vec3 up = t.up();
    Vec3 flat = projectOnPlane(v, up);
    float s = flat.magnitude();
    // At a crawl the direction of travel is too uncertain to steer by.
    if (s < 1.0f) return;
    // The heading is flipped when rolling backwards; otherwise the helper would turn the velocity
    // round to the front.
    Vec3 heading =
        projectOnPlane(t.forward(), up).normalized() * (dot(flat, t.forward()) >= 0 ? 1.0f : -1.0f);
    // Turn the velocity a share of the way towards the heading (linear part).
    float k = clamp01(steerHelperLinearVelStrength) * clamp01(dt * 5.0f);
    // Scaled back to s, so the path turns but no speed is gained or lost. A strength of 0.5 and a
    // step of 0.02 s give k = 0.05.
    Vec3 turned = (flat.normalized() * (1 - k) + heading * k).normalized() * s;
    // Replaces only the part in the bike's plane; the part along its up axis stays as it was.
    rb->setVelocity(v - flat + turned);
    // Damp yaw spin beyond what the steering asks for (angular part).
    float yaw = dot(rb->angularVelocity(), up);
    // The same relation as in applyESP, with a fixed 1.4 in place of the measured wheelbase.
    float steerYaw = s * std::tan(currentSteer_ * 3.14159265f / 180.0f) / 1.4f;
    if (std::fabs(yaw) > std::fabs(steerYaw)) {
        // Takes the sign of the yaw: a spin of -1.5 where 0.5 is allowed leaves -1.0, of which a
        // share is removed in each step.
        float excess = yaw - std::copysign(std::fabs(steerYaw), yaw);
        rb->setAngularVelocity(
            rb->angularVelocity() -
            up * (excess * clamp01(steerHelperAngularVelStrength) * clamp01(dt * 5.0f)));
    }
}

void VehicleController::updateDrift() {
    float slip = 0;
    for (int i : {RearLeft, RearRight}) {
        WheelHit hit;
        if (WheelCollider* wc = wheelColliders[i].get(); wc && wc->getGroundHit(hit))
            slip = std::max(slip, std::fabs(hit.sidewaysSlip));
    }
    // A drift slides the body sideways: its path and its heading part by more than
    // driftMinAngle. A lean turn with grip slips its tyres a little but follows its heading.
    float angle = 0;
    if (Rigidbody* rb = rigidbody()) {
        const Vec3 up = transform().up();
        const Vec3 flat = projectOnPlane(rb->velocity(), up);
        const Vec3 heading = projectOnPlane(transform().forward(), up);
        if (flat.magnitude() > 1.0f && heading.magnitude() > 0.1f) {
            const float c = dot(flat.normalized(), heading.normalized());
            // The absolute value makes straight reversing an angle of 0 and keeps the result
            // within 90 degrees. The clamp guards acos against a value that rounding pushed above
            // 1, which would give NaN.
            angle = std::acos(std::clamp(std::fabs(c), 0.0f, 1.0f)) * 57.29578f;
        }
    }
    driftingNow = slip > driftSlipThreshold && speed > driftMinSpeed && angle > driftMinAngle;
}

void VehicleController::updateNitro(float dt) {
    // Kept because nosBurst may be cleared below, while the hook has to learn whether a burst
    // ended in this step.
    bool wasBurst = nosBurst;
    nosBurning = false;
    if (!useNOS) return;
    if (boostInput > 1.5f && throttleInput >= 0.8f && nosAmount > 3) {
        nosAmount = std::max(0.0f, nosAmount - nosConsumption * dt);
        nosBurning = true;
        // A burst needs more than 5 to start, yet burning goes on down to 3. In between the extra
        // torque remains, but the burst has ended and cannot start again.
        if (!nosBurst && nosAmount > 5) {
            nosBurst = true;
            if (nosStartSound && engineSoundsEnabled) nosStartSound->play();
            if (VehicleHandlingHooks* h = handlingHooks()) h->vehicleNitroBurstStart(*this);
        }
    } else if (nosAmount < 100 && boostInput < 1.1f) {
        // Refills at a fiftieth of the burning rate: a consumption of 25 per second brings back
        // 0.5 per second, up to 100.
        nosAmount = std::min(100.0f, nosAmount + nosConsumption / 50.0f * dt);
    }
    // Runs in every step without boost, not just when it is released, so the hook is called
    // repeatedly; wasBurst is true only in the step that ends a burst.
    if (boostInput <= 1.5f || nosAmount <= 5) {
        nosBurst = false;
        if (nosSound && nosSound->isPlaying()) nosSound->stop();
        if (VehicleHandlingHooks* h = handlingHooks()) h->vehicleNitroEffectsOff(*this, wasBurst);
    }
}

}  // namespace mc
