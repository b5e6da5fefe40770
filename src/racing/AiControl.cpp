// AiControl: caution, aim point, throttle and steering every physics step; avoidance on contact.
#include "racing/AiControl.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SmoothNoise.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "racing/CarEngine.h"

namespace mc {

namespace {

constexpr float kRadToDeg = 57.29578f;

// A zero-length vector gives 0, the same answer as two aligned ones. The clamp keeps rounding from
// pushing the cosine past 1, where acos would return NaN.
float angleBetween(Vec3 a, Vec3 b) {
    const float m = a.magnitude() * b.magnitude();
    if (m <= 0) return 0;
    return std::acos(std::clamp(dot(a, b) / m, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

void AiControl::awake() {
    _randomPerlin = Random::value() * 100.0f;
    if (!carEngine) carEngine = node()->getComponent<CarEngine>();
}

void AiControl::SetTarget(Node* target) {
    _target = target;
    _start = true;
}

// Blends from _topSpeed down to _topSpeed * _cautiousSpeedFactor by a caution value. With the
// defaults, caution 0 gives 180 and caution 1 gives 9. Without a car or target the answer is 0.
float AiControl::desiredSpeed() const {
    const CarEngine* car = carEngine.get();
    const Node* target = _target.get();
    if (!car || !target) return 0;
    const Rigidbody* rb = car->body();
    const Vec3 v = rb ? rb->velocity() : Vec3{};
    // Spin is scaled so it can be compared with an angle: at the default 30, an angular speed of 1
    // counts as 30 degrees, or caution 0.6 against the 50 degree maximum.
    const float spin = rb ? rb->angularVelocity().magnitude() * _cautiousAngularVelocityFactor : 0.0f;
    const Vec3 heading = v.magnitude() > car->_topSpeed * 0.1f ? v : transform().forward();
    float caution = 0;
    switch (_brakeCondition) {
        case BrakeCondition::NeverBrake: return car->_topSpeed;
        case BrakeCondition::TargetDirectionDiference: {
            const float approach = angleBetween(target->transform().forward(), heading);
            caution = inverseLerp(0, _cautiousMaxAngle, std::max(spin, approach));
            break;
        }
        case BrakeCondition::TargetDistance: {
            const float d = distance(target->transform().position(), transform().position());
            // The range runs backwards, so caution grows as the target nears: at 25 of 100 it is
            // 0.75, giving 180 - 0.75 * 171 = 51.75. Spin can only raise it.
            caution = std::max(inverseLerp(0, _cautiousMaxAngle, spin),
                               inverseLerp(_cautiousMaxDistance, 0, d));
            break;
        }
    }
    return lerpf(car->_topSpeed, car->_topSpeed * _cautiousSpeedFactor, caution);
}

void AiControl::fixedUpdate() {
    CarEngine* car = carEngine.get();
    if (!car) return;
    Node* target = _target.get();
    // Zero input is still sent, so the last throttle and steering don't stay in force and the
    // wheel models keep following their colliders.
    if (!target || !_start) {
        car->GetInput(0, 0, 0, 0);
        return;
    }
    const float now = Time::time();
    float speed = desiredSpeed();
    float offset;
    if (now < _avoidOtherCarTime) {
        offset = _avoidPathOffset;
        speed *= _avoidOtherCarSlowdown;
    } else {
        // Maps noise onto both sides of the route: a sample of 0.75 gives 0.5 * 3 = 1.5 to the
        // target's right.
        offset = (2 * SmoothNoise::perlin(now * _lateralWanderSpeed, _randomPerlin) - 1) *
                 _lateralWanderDistance;
    }
    const Vec3 aim = target->transform().position() + target->transform().right() * offset;

    const float current = car->CurrentSpeed();
    // Speeding up is gentle and slowing down abrupt: 20 units too slow gives 0.04 * 20 = 0.8
    // throttle, while 20 too fast clamps to -1.
    const float sensitivity = speed >= current ? _accelSensitivity : _brakeSensitivity;
    float accel = clampf(sensitivity * (speed - current), -1, 1);
    accel *= (1 - _accelWanderAmount) +
             SmoothNoise::perlin(now * _accelWanderSpeed, _randomPerlin) * _accelWanderAmount;

    const Vec3 local = transform().inverseTransformPoint(aim);
    const float angle = std::atan2(local.x, local.z) * kRadToDeg;
    const float steer = clampf(angle * _steerSensitivity, -1, 1) * (current >= 0 ? 1.0f : -1.0f);

    // The same value serves as throttle and footbrake, because GetInput keeps only the negative
    // part of the footbrake.
    car->GetInput(steer, accel, accel, 0);
    if (_StopWhenTargetReached && distance(aim, transform().position()) < _reachTargetThreshold)
        _start = false;
}

void AiControl::onCollisionStay(const Collision& c) {
    Node* other = c.rigidbody ? c.rigidbody->node() : c.node;
    if (!other || !other->getComponentInChildren<CarEngine>()) return;
    // Contact renews the window on each call, so avoidance lasts until one second after the last
    // touch.
    _avoidOtherCarTime = Time::time() + 1.0f;
    const Vec3 toOther = other->transform().position() - transform().position();
    _avoidOtherCarSlowdown = dot(transform().forward(), toOther) > 0 ? 0.5f : 1.0f;
    const float side = dot(transform().right(), toOther) >= 0 ? 1.0f : -1.0f;
    // A car on the right gives side 1 and an offset of -3, which moves the aim point left.
    _avoidPathOffset = -_lateralWanderDistance * side;
}

}  // namespace mc
