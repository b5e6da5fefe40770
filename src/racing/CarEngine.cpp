// CarEngine: set-up, inputs, the physics step (friction, resistance, torques, rpm, gearbox) and
// the effects. Index: set-up · input · per frame · physics step · parts of the step · queries.
#include "racing/CarEngine.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "racing/WheelEffects.h"

namespace mc {

namespace {

float signOf(float v) { return v >= 0 ? 1.0f : -1.0f; }  // sign(0) = +1

// Calls setActive only on a real change, so callers can repeat the same state every step; an empty
// handle is skipped.
void setShown(const Handle<Node>& h, bool shown) {
    if (Node* n = h.get(); n && n->activeSelf() != shown) n->setActive(shown);
}

// Turns by the signed difference between the angles, so a needle crossing 360 doesn't sweep the
// long way round.
float lerpAngle(float from, float to, float t) { return from + deltaAngle(from, to) * clamp01(t); }

}  // namespace

// ---- set-up ----
void CarEngine::start() {
    // The body may sit on a parent node. It is found here, so body() gives null and speeds read 0
    // before start has run.
    body_ = node()->getComponentInParent<Rigidbody>();
    wheelModels_[0] = _FRWheel;
    wheelModels_[1] = _FLWheel;
    wheelModels_[2] = _RRWheel;
    wheelModels_[3] = _RLWheel;
    colliders_[0] = _wheelCollider_Fr;
    colliders_[1] = _wheelCollider_Fl;
    colliders_[2] = _wheelCollider_Rr;
    colliders_[3] = _wheelCollider_Rl;
    effects_[0] = _wheelEffects_Fr;
    effects_[1] = _wheelEffects_Fl;
    effects_[2] = _wheelEffects_Rr;
    effects_[3] = _wheelEffects_Rl;
    if (Node* n = SpeedNeedle.get()) speedNeedleStart_ = n->transform().localEulerAngles().z;
    if (Node* n = RpmNeedle.get()) rpmNeedleStart_ = n->transform().localEulerAngles().z;
    setShown(reverseEffect, false);
    setShown(brakeEffects, false);
    _tractionScale = 1;
    // The marker's world position is converted into the body's own space, which is how the body
    // takes its centre of mass.
    if (Rigidbody* rb = body_.get(); rb && _centerOfMass)
        rb->setCenterOfMass(rb->node()->transform().inverseTransformPoint(
            _centerOfMass->transform().position()));
    // Must be saved before applyFriction runs: that overwrites forwards_.stiffness each step, and
    // scaling the overwritten value again would shrink it step after step.
    cachedForwardStiffness_ = forwards_.stiffness;
    for (int w = 0; w < 4; ++w) {
        WheelCollider* wc = colliders_[w].get();
        if (!wc) continue;
        wc->suspensionDistance = _suspensionRange;
        wc->suspensionSpring.spring = w < 2 ? _suspensionSpringFront : _suspensionSpringRear;
        wc->suspensionSpring.damper = _suspensionDamper;
        wc->suspensionSpring.targetPosition = _suspensionTarget;
        wc->mass = 150;
        wc->wheelDampingRate = 1.25f;
        wc->forceAppPointDistance = 0;
        wc->sidewaysFriction = sideways_;
        wc->forwardFriction = forwards_;
    }
    // Derived from the enum here, so a value set earlier is lost; moveNeedles reads only this
    // flag.
    speedTypeMPH = speedType == SpeedType::MPH;
}

Rigidbody* CarEngine::body() const { return body_.get(); }

WheelCollider* CarEngine::wheelCollider(int i) const {
    return i >= 0 && i < 4 ? colliders_[i].get() : nullptr;
}

// ---- input ----
float CarEngine::steeringLimit(float currentSpeed) const {
    // At a standstill the speed-dependent limit is unbounded: the full lock applies.
    if (!_isPlayer || currentSpeed <= 0) return _maximumTurn;
    // The lock shrinks as speed grows: at 60 units it is 30 * 10 / 60 = 5 degrees. At 8 units the
    // formula gives 37.5, so full lock is used instead. Computer drivers have already left with
    // full lock.
    const float limit = _maximumTurn * 10.0f / currentSpeed;
    return limit > 30.0f ? _maximumTurn : limit;
}

// Poses the wheel models, steers the front wheels at once and updates lights and tyre effects. The
// throttle is only stored; fixedUpdate turns it into torque, so the driver has to call this before
// the car's physics step.
void CarEngine::GetInput(float steering, float accel, float footbrake, float /*handbrake*/) {
    for (int w = 0; w < 4; ++w) {
        WheelCollider* wc = colliders_[w].get();
        Node* model = wheelModels_[w].get();
        if (!wc || !model) continue;
        Vec3 pos;
        Quat rot;
        wc->getWorldPose(pos, rot);
        model->transform().setPositionAndRotation(pos, rot);
    }
    steering = clampf(steering, -1, 1);
    _controllerThrottle = accel;
    // Turns the negative half into a positive amount: -0.6 gives 0.6, and forward input gives 0.
    // Here it only controls the brake lights; brake torque comes from the throttle's sign against
    // the motion.
    BrakeInput = -clampf(footbrake, -1, 0);
    _steer = steering * steeringLimit(CurrentSpeed());
    if (WheelCollider* fr = colliders_[0].get()) fr->steerAngle = _steer;
    if (WheelCollider* fl = colliders_[1].get()) fl->steerAngle = _steer;

    const float wheel0Rpm = colliders_[0] ? colliders_[0]->rpm() : 0.0f;
    // With the brake held and the wheel rolling backwards neither branch runs, so the lights keep
    // their last state. Braking to a stop and on into reverse leaves them lit.
    if (BrakeInput == 0)
        setShown(brakeEffects, false);
    else if (wheel0Rpm > -0.01f)
        setShown(brakeEffects, true);
    setShown(reverseEffect, wheel0Rpm < 0);

    if (interiorActive == 1) {
        if (Node* sw = steeringWheel.get()) {
            const Vec3 e = sw->transform().localEulerAngles();
            // The cabin wheel turns one and a half times the maximum road wheel angle, 45 degrees
            // at the default, whatever the speed-dependent limit allows.
            const Quat to = Quat::euler(e.x, e.y, steering * _maximumTurn * 1.5f);
            sw->transform().setLocalRotation(
                Quat::slerp(sw->transform().localRotation(), to, Time::deltaTime() * 2.5f));
        }
    }
    wheelSpinCheck();
}

// ---- per frame ----
void CarEngine::update() { _gearChange -= Time::deltaTime(); }

// ---- physics step ----
void CarEngine::fixedUpdate() {
    const Vec3 v = localVelocity();
    // Brings the throttle back gradually after an upshift. With _gearChange at 0.5 and _throttle
    // cut to 0, full pedal gives 0.5 on the first step, then closer to 1. Once the timer has run
    // down to 0 the pedal passes straight through.
    _throttle = lerpf(_controllerThrottle, _throttle, clamp01(_gearChange));
    if (_start) {
        applyFriction(v);
        applyResistance(v);
        applyMotorTorque();
        applyBrakeTorque(v);
        // Has to come before shiftGear, which decides from this step's rpm and slip. The motor
        // torque above therefore works with the rpm and gear left by the previous step.
        measureRpmAndSlip();
        shiftGear(GetCurrentMPH());
    } else {
        // Held on the grid: no drive, the brakes on.
        for (auto& h : colliders_)
            if (WheelCollider* wc = h.get()) {
                wc->motorTorque = 0;
                wc->brakeTorque = _brakeTorque;
            }
    }
    if (interiorActive == 1) moveNeedles();
}

// ---- parts of the step ----
Vec3 CarEngine::localVelocity() const {
    const Rigidbody* rb = body_.get();
    return rb ? rb->node()->transform().inverseTransformDirection(rb->velocity()) : Vec3{};
}

void CarEngine::applyFriction(Vec3 v) {
    // -1 means no override. Any other value holds for one step, as it is reset at the end, so
    // whoever sets it must do so again every step. While the handbrake is on, handBrake_ replaces
    // this curve.
    sideways_.stiffness = _sidewaysStiffnessOverride != -1 ? _sidewaysStiffnessOverride
                                                           : _slipfactor * 2.5f;
    brake_.stiffness = _slipfactor * 2.5f;
    const float gears = static_cast<float>(_gearRatios.size());
    // Forward grip rises with the gear. In the first of six gears share is 1/6 and stiffness is
    // 0.25 + 0.75 / 6 = 0.375 of the saved value; top gear gets all of it.
    const float share = gears > 0 ? clamp01((_currentGear + 1) / gears) : 1.0f;
    forwards_.stiffness = clampf(lerpf(cachedForwardStiffness_ * 0.25f, cachedForwardStiffness_, share),
                                 cachedForwardStiffness_ * 0.25f, cachedForwardStiffness_);
    // Zero counts as positive, so coasting forwards keeps the driving curve while coasting
    // backwards uses the brake curve.
    const bool againstMotion = signOf(_throttle) != signOf(v.z);
    for (auto& h : colliders_) {
        WheelCollider* wc = h.get();
        if (!wc) continue;
        wc->sidewaysFriction = _handbrake ? handBrake_ : sideways_;
        wc->forwardFriction = againstMotion ? brake_ : forwards_;
    }
    _sidewaysStiffnessOverride = -1;
}

void CarEngine::applyResistance(Vec3 v) {
    Rigidbody* rb = body_.get();
    if (!rb) return;
    const float k = _coefDrag * 0.5f * _frontalArea * 1.2041f;
    // Multiplying by the absolute value squares the speed but keeps its sign, so the force opposes
    // motion on each axis. With the defaults k is about 0.301, so 50 m/s forwards gives about 753
    // of drag.
    const Vec3 drag{-v.x * std::fabs(v.x) * k * _sideAreaMultiplier,
                    -v.y * std::fabs(v.y) * k * _sideAreaMultiplier, -v.z * std::fabs(v.z) * k};
    rb->addForce(rb->node()->transform().transformDirection(drag));
    // This force doesn't fade with speed. Below about 0.098 m/s it is left out, as it could
    // otherwise push a nearly stopped car back and forth through zero.
    if (_canDrive && std::fabs(v.z) >= _coefRollingResistance * 9.81f)
        rb->addForce(rb->node()->transform().forward() *
                     (-signOf(v.z) * _coefRollingResistance * 9.81f * rb->mass()));
}

void CarEngine::applyMotorTorque() {
    // The floor of 1000 lets the engine pull from a standstill, when the measured rpm is near 0.
    // The absolute value makes reversing read the same curve.
    const float r = clampf(std::max(std::fabs(_rpm), 1000.0f), 1000, 5500);
    const float ratio = _currentGear >= 0 && _currentGear < static_cast<int>(_gearRatios.size())
                            ? _gearRatios[_currentGear]
                            : 0.0f;
    // Each wheel gets this full amount; it isn't split between them. In first gear the curve's
    // torque is multiplied by 2.3 * 3.42 * 0.7, about 5.5. A gear outside the list has ratio 0 and
    // so no drive.
    const float torque = _engineTorqueCurve.evaluate(r) * _throttle *
                         (_tractionControl ? _tractionScale : 1.0f) * ratio * _diffRatio *
                         _transmissionEfficiency;
    for (auto& h : colliders_)
        if (WheelCollider* wc = h.get()) wc->motorTorque = torque;
    setShown(reverseEffect, colliders_[0] && colliders_[0]->rpm() < 0);
}

float CarEngine::brakeTorqueFor(float throttle, float vz, float rpm) const {
    // Almost at rest there is no brake torque, so opposite throttle can move the car off the other
    // way.
    if (std::fabs(vz) < 0.01f) return 0;
    if (signOf(throttle) == signOf(vz)) return 0;
    // Rolling forwards at 3000 rpm with throttle -0.5 gives 1000 * 0.5 + 0.54 * 50 = 527.
    return _brakeTorque * std::fabs(throttle) + _coefEngineBraking * rpm / 60.0f;
}

void CarEngine::applyBrakeTorque(Vec3 v) {
    // The rpm turns negative when the measured wheel runs backwards, which can take the sum below
    // zero; brake torque is held at 0 or more.
    const float b = std::max(0.0f, brakeTorqueFor(_throttle, v.z, _rpm));
    for (auto& h : colliders_)
        if (WheelCollider* wc = h.get()) wc->brakeTorque = b;
}

void CarEngine::wheelSpinCheck() {
    for (int w = 0; w < 4; ++w) {
        WheelCollider* wc = colliders_[w].get();
        WheelEffects* fx = effects_[w].get();
        if (!wc || !fx) continue;
        WheelHit hit;
        // A wheel off the ground counts as not slipping, so its sound and skid trail end.
        const bool slipping = wc->getGroundHit(hit) && (std::fabs(hit.forwardSlip) >= _slipfactor ||
                                                        std::fabs(hit.sidewaysSlip) >= _slipfactor);
        if (slipping) {
            fx->EmitTyreSmoke();
            bool anyPlaying = false;
            for (auto& e : effects_)
                if (WheelEffects* o = e.get(); o && o->PlayingAudio()) anyPlaying = true;
            // One squeal serves the whole car: a slipping wheel starts its sound only if no wheel
            // is already playing.
            if (!anyPlaying) fx->PlayAudio();
        } else {
            if (fx->PlayingAudio()) fx->StopAudio();
            fx->EndSkidTrail();
        }
    }
}

void CarEngine::measureRpmAndSlip() {
    const float ratio = _currentGear >= 0 && _currentGear < static_cast<int>(_gearRatios.size())
                            ? _gearRatios[_currentGear]
                            : 0.0f;
    // Engine speed is worked back from the rear left wheel: 600 rpm there in first gear is 600 *
    // 2.3 * 3.42, about 4720.
    if (WheelCollider* rl = colliders_[3].get()) _rpm = rl->rpm() * ratio * _diffRatio;
    _isSlipping = false;
    // Stops at the first slipping wheel, so its slip values are the ones traction control sees. If
    // none slips, the last grounded wheel's remain; with all wheels in the air the old values
    // stay.
    for (int w = 0; w < 4 && !_isSlipping; ++w) {
        WheelCollider* wc = colliders_[w].get();
        WheelHit hit;
        if (!wc || !wc->getGroundHit(hit)) continue;
        _forwardSlip = hit.forwardSlip;
        _sidewaysSlip = hit.sidewaysSlip;
        if (w < 2 ? std::fabs(hit.forwardSlip) > 0.3f : std::fabs(hit.sidewaysSlip) > 0.15f)
            _isSlipping = true;
    }
}

bool CarEngine::shiftGear(float forwardMph) {
    bool up = false;
    const int top = static_cast<int>(_gearRatios.size()) - 1;
    // Reversing gives a negative speed, so it also lands here and uses the first gear.
    if (forwardMph < 5) {
        _currentGear = 0;
    } else {
        if (_currentGear > 0 && _rpm < _autoRPMChangeDown) {
            --_currentGear;
            _gearChange = 0;
        }
        // At 4720 rpm in first the car shifts up, and the same wheel speed in second gives about
        // 3650. That lies between the two limits, so it doesn't shift straight back.
        if (_currentGear <= top - 1 && _rpm > _autoRPMChangeUp) {
            ++_currentGear;
            _gearChange = 0.5f;
            // Cuts the drive at the shift; _gearChange then controls how fast fixedUpdate lets it
            // return.
            _throttle = 0;
            up = true;
        }
    }
    if (_tractionControl) {
        // Moves by a small step per call: at 0.05, steady slip above 0.3 takes about 20 steps to
        // remove all drive, and regaining it takes as long.
        _tractionScale = std::fabs(_forwardSlip) > _tractionControlSlip
                             ? std::max(_tractionScale - _tractionControlStep, 0.0f)
                             : std::min(_tractionScale + _tractionControlStep, 1.0f);
    }
    return up;
}

void CarEngine::moveNeedles() {
    const float dt = Time::deltaTime();
    const float speed = speedTypeMPH ? GetCurrentMPH() : GetCurrentKPH();
    if (Node* n = SpeedNeedle.get()) {
        const Vec3 e = n->transform().localEulerAngles();
        // The scale spans 400 in the displayed unit, so 200 points to the middle of the needle's
        // range.
        const float to = lerpf(SpeedNeedleRotateRange.x, SpeedNeedleRotateRange.y, speed / 400.0f);
        n->transform().setLocalEulerAngles({e.x, e.y, lerpAngle(e.z, to, dt * _NeedleSmoothing)});
    }
    if (Node* n = RpmNeedle.get()) {
        const Vec3 e = n->transform().localEulerAngles();
        const float to = lerpf(RpmNeedleRotateRange.x, RpmNeedleRotateRange.y, _rpm * 0.5f / 4500.0f);
        n->transform().setLocalEulerAngles(
            {e.x, e.y, lerpAngle(e.z, to, dt * _NeedleSmoothing * 0.5f)});
    }
}

// ---- queries ----
float CarEngine::GetCurrentMPH() const { return localVelocity().z * kMphPerMetrePerSecond; }
float CarEngine::GetCurrentKPH() const { return localVelocity().z * kKphPerMetrePerSecond; }
// Counts sideways and vertical motion too and is never negative, so use the forward speeds above
// to tell reversing. 20 m/s reads about 64.7 here but 44.7 mph.
float CarEngine::CurrentSpeed() const {
    const Rigidbody* rb = body_.get();
    return rb ? rb->velocity().magnitude() * kSpeedUnitPerMetrePerSecond : 0.0f;
}
// Before the start the drive isn't simulated, so the revs follow the pedal: half throttle reads
// 2250, and braking reads 0.
float CarEngine::GetCurrentRPM() const {
    return _start ? _rpm : std::max(_controllerThrottle, 0.0f) * 4500.0f;
}

}  // namespace mc
