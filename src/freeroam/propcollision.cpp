// propcollision: frees a kinematic prop (or gives a static one a body) on contact.
#include "freeroam/propcollision.h"
#include "platform/core/Node.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void propcollision::onCollisionEnter(const Collision& c) {
    Node* other = c.node;
    if (!other || !other->compareTag("prop")) return;
    Rigidbody* rb = other->getComponent<Rigidbody>();
    if (!rb) rb = other->addComponent<Rigidbody>();
    rb->setIsKinematic(false);
    rb->setUseGravity(true);
    rb->wakeUp();
}

}  // namespace mc
