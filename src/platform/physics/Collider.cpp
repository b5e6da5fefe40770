// Collider: registration with the physics world and the shape-independent queries.
#include "platform/physics/Collider.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

// Ties a collider's lifetime to the physics world and answers queries about its body and extent.
// Enabling adds it to the world; disabling, destroying or deleting it removes it, so the world is
// not left with a pointer to a dead collider. The installed world is looked up on each call and
// may be absent, in which case these steps do nothing.
Collider::~Collider() {
    if (slot_.valid())
        if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeCollider(this);
}

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->addCollider(this);
}
void Collider::onDisable() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeCollider(this);
}
void Collider::onDestroy() {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeCollider(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // A null result is cached too, so static colliders don't walk up the tree on every call.
    if (bodyCache_.version == Node::hierarchyVersion()) return bodyCache_.body.get();
    Rigidbody* found = nullptr;
    // Starts at the collider's own node and passes over inactive or disabled bodies, so an active
    // one further up can be found.
    for (Node* n = node(); n && !found; n = n->parent())
        if (auto* rb = n->getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) found = rb;
    bodyCache_.body = found;
    bodyCache_.version = Node::hierarchyVersion();
    return found;
}

Bounds Collider::bounds() const {
    Bounds b;
    PhysicsWorld* w = PhysicsService::installedWorld();
    ColliderRecord* r = w ? w->colliderOf(this) : nullptr;
    // No world, record or shape yields a default Bounds.
    if (!r || !r->shape) return b;
    btVector3 mn, mx;
    if (r->object) {
        r->object->getCollisionShape()->getAabb(r->object->getWorldTransform(), mn, mx);
    } else {
        // Without a collision object, the shape is placed using the node's current transform.
        const Transform& t = node()->transform();
        btTransform tr(toBt(t.rotation().normalized()), toBt(t.transformPoint(center)));
        r->shape->getAabb(tr, mn, mx);
    }
    b.min = toMc(mn);
    b.max = toMc(mx);
    return b;
}

Vec3 Collider::closestPoint(Vec3 p) const {
    Bounds b = bounds();
    return {std::clamp(p.x, b.min.x, b.max.x), std::clamp(p.y, b.min.y, b.max.y),
            std::clamp(p.z, b.min.z, b.max.z)};
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Node* RaycastHit::node() const { return collider ? collider->node() : nullptr; }

}  // namespace mc
