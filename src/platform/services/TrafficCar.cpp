// TrafficCar: detects the hit that takes a traffic car out of lane control.
#include "platform/services/TrafficCar.h"
#include "platform/core/Node.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void TrafficCar::onCollisionEnter(const Collision& c) {
    if (!c.rigidbody || c.rigidbody->isKinematic() || !c.node) return;
    if (c.node->getComponentInParent<TrafficCar>()) return;
    if (c.impulse.magnitude() >= hitImpulse || c.relativeVelocity.magnitude() > 3.0f) hit = true;
}

}  // namespace mc
