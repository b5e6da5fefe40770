// StartingGridDollyCam: the fly-in.
#include "racing/StartingGridDollyCam.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "racing/UiManager.h"

namespace mc {

void StartingGridDollyCam::awake() {
    resetPosition = transform().position();
    resetRotation = transform().rotation();
    recorded_ = true;
}

void StartingGridDollyCam::onEnable() {
    // Until awake has recorded a place, returning would move the camera to the default position.
    if (!recorded_) return;
    transform().setPositionAndRotation(resetPosition, resetRotation);
    lookAtTarget = false;
}

Vec3 StartingGridDollyCam::aim() const {
    const Node* t = target.get();
    return t ? t->transform().position() + t->transform().rotation() * targetOffSet : Vec3{};
}

void StartingGridDollyCam::lateUpdate() {
    Node* t = target.get();
    if (!t) return;
    const Vec3 goal = aim();
    const Vec3 here = transform().position();
    const Vec3 toGoal = goal - here;
    const float dist = toGoal.magnitude();
    const float step = speed * Time::deltaTime();
    // Landing on the goal when it is within one step prevents overshooting and a division by zero.
    // Otherwise, at speed 16 and 0.02 s, the step is 0.32; from 8 m away that is 0.04 of the way.
    const Vec3 next = dist <= step || dist <= 0 ? goal : here + toGoal * (step / dist);
    transform().setPosition(next);
    const float remaining = distance(goal, next);
    if (remaining < lookDistance) lookAtTarget = true;
    // Looking at a point the camera already occupies would give no direction.
    if (lookAtTarget && distance(t->transform().position(), next) > 1e-4f)
        transform().lookAt(t->transform().position());
    if (remaining < stopDistance) {
        // Disabled before reporting, so the arrival is announced once and not again on the next
        // frame.
        setEnabled(false);
        if (UiManager* ui = camManager.get()) ui->IniciaStartGird();
    }
}

}  // namespace mc
