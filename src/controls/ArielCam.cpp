// ArielCam: the orbiting showcase camera.
#include "controls/ArielCam.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace mc {

// Moves a camera round its target: start takes the initial angle, and each late update advances it
// and derives the position afresh from target and offset.
float ArielCam::advanceAngle(float angle, float speed, float dt) {
    angle += speed * dt;
    // With one wrap, 359 plus 3 gives 2 and 1 minus 3 gives 358; this suffices for steps under a
    // full turn.
    if (angle > 360)
        angle -= 360;
    else if (angle < 0)
        angle += 360;
    return angle;
}

void ArielCam::start() {
    if (!Target) Log::info("ArielCam: a Target object must be assigned to orbit around");
    if (!_transform) _transform = node();
    _orbitAngle = InitialAngle;
}

void ArielCam::lateUpdate() {
    Node* target = Target.get();
    Node* self = _transform ? _transform.get() : node();
    if (!target || !self) return;
    _orbitAngle = advanceAngle(_orbitAngle, OrbitSpeed, Time::deltaTime());
    const Vec3 centre = target->transform().position();
    // The turn is about the up axis, so the offset's height stays fixed.
    const Vec3 pos = centre + Quat::angleAxis(_orbitAngle, Vec3::up()) * Offset;
    self->transform().setPosition(pos);
    self->transform().lookAt(centre);
}

}  // namespace mc
