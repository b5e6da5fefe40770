// VehicleCamera: chase placement (height follows the car, raised by the wheels' height
// difference while grounded; heading damped by speed; field of view by speed), first-person and
// wheel modes, and the shake.
#include "platform/vehicle/VehicleCamera.h"
#include <vector>
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleHandlingHooks.h"

namespace mc {

void VehicleCamera::start() {
    if (!camera) camera = node()->getComponentInChildren<Camera>(true);
    fov_ = tpsMinimumFOV;
}

void VehicleCamera::setCameraMode(CameraMode m) {
    cameraMode = m;
    placed_ = false;
}

void VehicleCamera::shake(float amount, float duration) {
    if (!shakeEnabled) return;
    shakeAmount_ = amount;
    shakeDuration_ = shakeTime_ = std::max(0.01f, duration);
}

void VehicleCamera::stopShake() { shakeTime_ = 0; }

float VehicleCamera::currentFov() const { return fov_; }

void VehicleCamera::snapBehind() { placed_ = false; }

void VehicleCamera::lateUpdate() {
    float dt = Time::deltaTime();
    VehicleController* car = playerCar.get();
    switch (cameraMode) {
        case CameraMode::TPS:
            chase(dt);
            break;
        case CameraMode::FPS:
            fov_ = fpsFOV;
            break;
        case CameraMode::WHEEL:
            fov_ = wheelFOV;
            break;
    }
    if (Camera* cam = camera.get()) cam->fieldOfView = fov_;
    if (car)
        if (VehicleHandlingHooks* h = car->handlingHooks()) h->vehicleCameraLateUpdate(*this);
}

void VehicleCamera::chase(float dt) {
    VehicleController* car = playerCar.get();
    if (!car) return;
    Node* tgt = target ? target.get() : car->node();
    const Transform& ct = tgt->transform();
    Vec3 carPos = ct.position();
    float carHeading = car->node()->transform().eulerAngles().y;
    float speed = car->speed;
    // Height: the car's height plus the setting; while grounded raised by the rear/front wheel
    // height difference (the camera rises when the front drops) and followed fast.
    float wantedHeight = carPos.y + tpsHeight;
    float rate = 13;
    if (grounded_) {
        WheelCollider* f = car->frontWheelCollider.get();
        WheelCollider* r = car->rearWheelCollider.get();
        if (f && r) {
            Vec3 fp, rp;
            Quat q;
            f->getWorldPose(fp, q);
            r->getWorldPose(rp, q);
            wantedHeight += (rp.y - fp.y) / 3.0f * float(car->direction);
        }
        rate = 25;
    }
    // Reversing keeps the view behind the bike (looking where it came from would swing the
    // camera round to the front).
    float wantedHeading = carHeading;
    if (!placed_) {
        height_ = wantedHeight;
        heading_ = wantedHeading;
        fov_ = tpsMinimumFOV;
        placed_ = true;
    }
    height_ = lerpf(height_, wantedHeight, clamp01(rate * dt));
    float damping = lerpf(0, tpsMaxRotationDamping, clamp01(std::fabs(speed) / 40.0f));
    heading_ += deltaAngle(heading_, wantedHeading) * clamp01(damping / 1.5f * dt);
    fov_ = lerpf(tpsMinimumFOV, tpsMaximumFOV,
                 clamp01(std::fabs(speed) / std::max(1.0f, fovSpeedForMax)));
    Quat yaw = Quat::euler(0, heading_, 0);
    Vec3 pos = carPos - yaw * Vec3::forward() * tpsDistance;
    pos.y = height_;
    if (shakeTime_ > 0) {
        shakeTime_ -= dt;
        float k = shakeAmount_ * clamp01(shakeTime_ / shakeDuration_);
        pos += Vec3{Random::range(-k, k), Random::range(-k, k), 0};
    }
    // Never inside a wall, ramp or building: a cast from the bike towards the camera pulls the
    // camera in front of the first solid thing in between.
    const Vec3 look = carPos + Vec3{0, tpsLookHeight, 0};
    pos = unobstructed(look, pos, car);
    Transform& t = node()->transform();
    t.setPosition(pos);
    t.lookAt(look);
}

Vec3 VehicleCamera::unobstructed(Vec3 from, Vec3 to, const VehicleController* car) {
    constexpr float kClearance = 0.3f;
    const Vec3 d = to - from;
    const float len = d.magnitude();
    if (len < 0.01f) return to;
    const Rigidbody* own = car ? car->rigidbody() : nullptr;
    std::vector<RaycastHit> hits;
    Physics::raycastAll(from, d, hits, len + kClearance, kDefaultRaycastLayers,
                        QueryTriggerInteraction::Ignore);
    const Node* bike = car ? car->node() : nullptr;
    while (bike && bike->parent()) bike = bike->parent();
    auto onBike = [&](const Node* n) {
        for (; n; n = n->parent())
            if (n == bike) return true;
        return false;
    };
    for (const RaycastHit& h : hits) {
        if ((own && h.rigidbody() == own) || onBike(h.node())) continue;  // the bike itself
        if (const Rigidbody* rb = h.rigidbody(); rb && !rb->isKinematic() && rb->mass() < 50)
            continue;  // small loose things (crate debris, cones) do not push the view in
        const float at = std::max(0.2f, h.distance - kClearance);
        return from + d * (at / len);
    }
    return to;
}

}  // namespace mc
