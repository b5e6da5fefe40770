// Joint: registration with the physics world; the constraint is built at the next sync.
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

// Keeps the joint registered with the physics world while it is enabled: onEnable adds it, and
// onDisable, onDestroy and the destructor take it out, so removeJoint can run several times for
// one joint. With no world installed nothing is registered.
Joint::~Joint() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeJoint(this);
}
void Joint::onEnable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) {
        w->addJoint(this);
        w->pending = true;
    }
}
void Joint::onDisable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeJoint(this);
}
void Joint::onDestroy() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeJoint(this);
}
void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody = body;
    rebuild();
}
void Joint::rebuild() {
    // Cleared even without a world, so broken() reads false after any rebuild.
    broken_ = false;
    if (PhysicsWorld* w = PhysicsService::installedWorld()) {
        w->jointChanged(this);
        w->pending = true;
    }
}

}  // namespace mc
