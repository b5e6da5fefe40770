// Rider pose and wheel spin of a bike (see BikeAnimation.h).
#include "content/bikes/BikeAnimation.h"

#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

namespace {
// Exponential smoothing closes the same share of the gap over a given time at whatever frame rate.
// With rate 6 and dt 1/60 a call covers about 9.5%; dt 0 changes nothing.
float follow(float cur, float target, float rate, float dt) {
    return cur + (target - cur) * (1.0f - std::exp(-rate * dt));
}
}  // namespace

// Records the modelled rest pose. Later poses are built from it, not from the current rotation, so
// offsets don't pile up from frame to frame.
void BikeAnimation::start() {
    if (Node* n = torso.get()) torsoRest_ = n->transform().localRotation();
    if (Node* n = head.get()) headRest_ = n->transform().localRotation();
    if (Node* n = legLeft.get()) legLeftRest_ = n->transform().localRotation();
    if (Node* n = legRight.get()) legRightRest_ = n->transform().localRotation();
    if (Node* n = frontWheel.get()) frontRest_ = n->transform().localPosition();
    if (Node* n = rearWheel.get()) rearRest_ = n->transform().localPosition();
    restRecorded_ = true;
}

void BikeAnimation::pose(float steerInput, float speedKmh, float throttle, float dt) {
    // Lets pose be called before the component has started.
    if (!restRecorded_) start();
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
    steer_ = follow(steer_, steerInput, response, dt);
    speedT_ = follow(speedT_, std::clamp(speedKmh / tuckSpeed, 0.0f, 1.0f), response * 0.5f, dt);
    // Opening the throttle lifts the foot even before the bike moves.
    const bool standing = speedKmh < footDownSpeed && throttle < 0.1f;
    footDown_ = follow(footDown_, standing ? 1.0f : 0.0f, response, dt);

    // Hanging off grows with speed (no lean at a standstill), in the lean's direction.
    const float moving = std::clamp(speedKmh / 40.0f, 0.0f, 1.0f);
    // Full effect from 40 km/h: at 20 km/h with full steering the roll is -6 degrees by default.
    const float roll = -hangOffDegrees * steer_ * moving;
    if (Node* n = torso.get())
        n->transform().setLocalRotation(torsoRest_ * Quat::euler(tuckDegrees * speedT_, 0, roll));
    // The head takes back 80% of the torso's tuck and 60% of its roll while turning with the
    // steering.
    if (Node* n = head.get())
        n->transform().setLocalRotation(headRest_ * Quat::euler(-tuckDegrees * speedT_ * 0.8f,
                                                                headTurnDegrees * steer_,
                                                                -roll * 0.6f));
    // Only the left leg goes down; the right one just shifts slightly with the steering.
    if (Node* n = legLeft.get())
        n->transform().setLocalRotation(legLeftRest_ *
                                        Quat::euler(-12 * footDown_, 0, -24 * footDown_));
    if (Node* n = legRight.get())
        n->transform().setLocalRotation(legRightRest_ * Quat::euler(0, 0, 4 * steer_ * moving));
}

void BikeAnimation::spinWheel(Node* wheel, WheelCollider* collider, Vec3 rest, float& angle,
                              float dt) {
    if (!wheel || !collider) return;
    // One rpm is 6 degrees per second, so 100 rpm over 0.02 s adds 12 degrees. The wrap keeps the
    // angle small enough to stay precise.
    angle = std::fmod(angle + collider->rpm() * 6.0f * dt, 360.0f);
    // Off the ground (or while nothing simulates the wheel, as in menus) the wheel keeps its
    // modelled rest place.
    const float travel =
        !collider->isGrounded()
            ? 0.0f
            : (collider->suspensionCompression() - collider->suspensionSpring.targetPosition) *
                  collider->suspensionDistance;
    // Rest height matches the spring's target position: compression 0.7 with target 0.5 and
    // distance 0.2 lifts the wheel by 0.04.
    wheel->transform().setLocalPosition(rest + Vec3{0, travel, 0});
    wheel->transform().setLocalRotation(Quat::euler(angle, 0, 0));
}

void BikeAnimation::update() {
    const float dt = Time::deltaTime();
    VehicleController* vc = vehicle.get();
    // Without a vehicle the inputs are zero, so the rider settles upright with a foot down.
    pose(vc ? vc->steerInput : 0.0f, vc ? vc->speed : 0.0f, vc ? vc->throttleInput : 0.0f, dt);
    spinWheel(frontWheel.get(), frontCollider.get(), frontRest_, frontSpin_, dt);
    spinWheel(rearWheel.get(), rearCollider.get(), rearRest_, rearSpin_, dt);
}

}  // namespace mc
