// DriverCam: follow, damped turn and speed-widened view.
#include "racing/DriverCam.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "racing/CarEngine.h"

namespace mc {

// Without a target nothing is set up, and the other methods return early too. The resting view
// angle is read here, before fixedUpdate begins to change fieldOfView, so widening starts from the
// camera's own setting.
void DriverCam::start() {
    Node* t = _target.get();
    if (!t) return;
    if (!_cam) _cam = node()->getComponent<Camera>();
    transform().setPositionAndRotation(t->transform().position(), t->transform().rotation());
    if (Camera* c = _cam.get()) _defaultFOV = c->fieldOfView;
}

void DriverCam::fixedUpdate() {
    Node* t = _target.get();
    if (!t) return;
    // The share of the remaining turn made in this step: 15 * 1 * 0.02 s = 0.3. The clamp below
    // keeps a long step from turning past the target.
    const float f = _rotationalDamping * _virtualSensitivy * Time::deltaTime();
    transform().setRotation(Quat::slerp(transform().rotation(), t->transform().rotation(),
                                        std::clamp(f, 0.0f, 1.0f)));
    if (Camera* c = _cam.get()) {
        const float speed = _car ? _car->CurrentSpeed() : 0.0f;
        // With a resting angle of 40, speed 6 gives 46, and 10 or more stays at 50.
        c->fieldOfView = std::min(kMaxFov, _defaultFOV + speed);
    }
}

void DriverCam::lateUpdate() {
    if (Node* t = _target.get()) transform().setPosition(t->transform().position());
}

}  // namespace mc
