/*
 * Places a node, then copies its position and rotation to its rigid body so both agree; 36 km/h
 * divided by 3.6 becomes 10 m/s along the node's forward axis.
 */
#include "platform/automation/ScriptMove.h"
#include "platform/core/Node.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void ScriptMove::place(Node& target, Vec3 to, std::optional<double> speedKmh) {
    target.transform().setPosition(to);
    Rigidbody* rb = target.getComponent<Rigidbody>();
    if (!rb) return;
    rb->setPosition(to);
    rb->setRotation(target.transform().rotation());
    rb->setAngularVelocity({0, 0, 0});
    Vec3 v{0, 0, 0};
    if (speedKmh) v = target.transform().forward() * static_cast<float>(*speedKmh / 3.6);
    rb->setVelocity(v);
    rb->wakeUp();
}

}  // namespace mc
