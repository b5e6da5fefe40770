// Rigidbody: settings and state of one body, forwarded to its Bullet body when it is live.
#include "platform/physics/Rigidbody.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/PhysicsWorld.h"

namespace mc {

namespace {

// Forwards settings, velocities and forces to a live Bullet body, looked up afresh through the
// installed world on each call. Some setters go through changed(), which hands the body to the
// world at once; those touching mass, centre of mass, kinematic state or collision detection go
// through markDirty(), which flags the record for the world's next sync. Velocities set here are
// also kept in fields, which answer the getters while no Bullet body exists. Force and torque
// calls do nothing without a live body or on a kinematic one.
btRigidBody* live(const Rigidbody* rb) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w ? w->btBodyOf(rb) : nullptr;
}

void changed(Rigidbody* rb) {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->bodyChanged(rb);
}

// Sets pending as well as dirty because ensureSynced() tests only pending; with dirty alone, a
// query made before the next step would still see the old body.
void markDirty(Rigidbody* rb) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    if (!w) return;
    if (BodyRecord* b = w->bodyOf(rb)) {
        b->dirty = true;
        w->pending = true;
    }
}

}  // namespace

// Colliders cache the body they move with; a body appearing or going away invalidates that.
void Rigidbody::onEnable() {
    Node::touchHierarchy();
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->addBody(this);
}
void Rigidbody::onDisable() {
    Node::touchHierarchy();
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeBody(this);
}
void Rigidbody::onDestroy() {
    Node::touchHierarchy();
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->removeBody(this);
}

void Rigidbody::setMass(float m) {
    // The floor keeps the mass above zero, which Bullet would take to mean an immovable body:
    // setMass(0) stores 0.0001.
    mass_ = std::max(m, 1e-4f);
    markDirty(this);
}
void Rigidbody::setDrag(float d) {
    drag_ = std::max(d, 0.0f);
    changed(this);
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::max(d, 0.0f);
    changed(this);
}
void Rigidbody::setCenterOfMass(Vec3 c) {
    centerOfMass_ = c;
    autoCenterOfMass_ = false;
    markDirty(this);
}
void Rigidbody::resetCenterOfMass() {
    autoCenterOfMass_ = true;
    markDirty(this);
}
Vec3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = live(this)) return toMc(b->getCenterOfMassPosition());
    return node()->transform().transformPoint(centerOfMass_);
}
Vec3 Rigidbody::inertiaTensor() const {
    if (btRigidBody* b = live(this)) {
        btVector3 inv = b->getInvInertiaDiagLocal();
        // Bullet keeps the inverse of each diagonal entry, so 0.5 is returned as 2. A zero inverse
        // means the axis cannot be turned by torque; it is reported as 0 instead of dividing by
        // it.
        auto f = [](btScalar v) { return v > 0 ? float(1 / v) : 0.0f; };
        return {f(inv.x()), f(inv.y()), f(inv.z())};
    }
    return {};
}
void Rigidbody::setMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(w, 0.0f); }
void Rigidbody::setUseGravity(bool g) {
    useGravity_ = g;
    changed(this);
}
void Rigidbody::setIsKinematic(bool k) {
    // An unchanged value returns early, so setting the same state every frame does not cause a
    // rebuild.
    if (k == isKinematic_) return;
    isKinematic_ = k;
    markDirty(this);
}
void Rigidbody::setConstraints(uint32_t c) {
    constraints_ = c;
    changed(this);
}
void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode m) {
    ccd_ = m;
    changed(this);
}
void Rigidbody::setDetectCollisions(bool d) {
    detectCollisions_ = d;
    markDirty(this);
}

Vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = live(this)) return toMc(b->getLinearVelocity());
    return velocity_;
}
void Rigidbody::setVelocity(Vec3 v) {
    // The field is stored even for a kinematic body, whose Bullet velocity is left alone;
    // velocity() therefore keeps returning Bullet's value while that body is live.
    velocity_ = v;
    if (btRigidBody* b = live(this)) {
        if (isKinematic_) return;
        b->setLinearVelocity(toBt(v));
        // Only a non-zero velocity wakes the body, so writing zero repeatedly lets a resting one
        // stay asleep.
        if (v.sqrMagnitude() > 0) b->activate(true);
    }
}
Vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = live(this)) return toMc(b->getAngularVelocity());
    return angularVelocity_;
}
void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    if (btRigidBody* b = live(this)) {
        if (isKinematic_) return;
        b->setAngularVelocity(toBt(w));
        if (w.sqrMagnitude() > 0) b->activate(true);
    }
}
Vec3 Rigidbody::position() const { return node()->transform().position(); }
Quat Rigidbody::rotation() const { return node()->transform().rotation(); }
void Rigidbody::setPosition(Vec3 p) { node()->transform().setPosition(p); }
void Rigidbody::setRotation(Quat q) { node()->transform().setRotation(q); }

void Rigidbody::movePosition(Vec3 p) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    BodyRecord* b = w ? w->bodyOf(this) : nullptr;
    if (!b || !isKinematic_) {
        setPosition(p);
        return;
    }
    // The first move after the target flag was cleared fills in the other half of the pose, so
    // movePosition alone keeps the current rotation. If moveRotation came first, its target is
    // already stored and must not be overwritten.
    if (!b->hasKinematicTarget) b->targetRot = rotation();
    b->targetPos = p;
    b->hasKinematicTarget = true;
    node()->transform().setPosition(p);
    // Read after the node has been moved, so that the record holds the version that includes this
    // write.
    b->writtenVersion = node()->transform().version();
}
void Rigidbody::moveRotation(Quat q) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    BodyRecord* b = w ? w->bodyOf(this) : nullptr;
    if (!b || !isKinematic_) {
        setRotation(q);
        return;
    }
    if (!b->hasKinematicTarget) b->targetPos = position();
    b->targetRot = q;
    b->hasKinematicTarget = true;
    node()->transform().setRotation(q);
    b->writtenVersion = node()->transform().version();
}

Vec3 Rigidbody::getPointVelocity(Vec3 p) const {
    // Bullet wants the point as an offset from the centre of mass. The fallback does the same sum
    // from the stored fields: spin (0, 1, 0) at offset (1, 0, 0) adds (0, 0, -1) to the linear
    // velocity.
    if (btRigidBody* b = live(this))
        return toMc(b->getVelocityInLocalPoint(toBt(p) - b->getCenterOfMassPosition()));
    return velocity_ + cross(angularVelocity_, p - worldCenterOfMass());
}
Vec3 Rigidbody::getRelativePointVelocity(Vec3 local) const {
    return getPointVelocity(node()->transform().transformPoint(local));
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* b = live(this);
    if (!b || isKinematic_) return;
    btVector3 v = toBt(f);
    // Force and Acceleration join Bullet's accumulator and act over the step, while the other two
    // change the velocity at once. Bullet divides by mass either way, so the mass-independent
    // modes multiply by it first: acceleration 3 on mass 2 is applied as force 6 and comes out as
    // 3 again.
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(v);
            break;
        case ForceMode::Acceleration:
            b->applyCentralForce(v * mass_);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(v);
            break;
        case ForceMode::VelocityChange:
            b->applyCentralImpulse(v * mass_);
            break;
    }
    // A sleeping body is not integrated, so without this the push would have no visible effect.
    b->activate(true);
}
void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) {
    addForce(node()->transform().transformDirection(f), mode);
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* b = live(this);
    if (!b || isKinematic_) return;
    btVector3 v = toBt(t);
    // Acceleration and velocity-change modes ignore the inertia: multiply it back in.
    btMatrix3x3 inertia = b->getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(v);
            break;
        case ForceMode::Acceleration:
            b->applyTorque(inertia * v);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(v);
            break;
        case ForceMode::VelocityChange:
            b->applyTorqueImpulse(inertia * v);
            break;
    }
    b->activate(true);
}
void Rigidbody::addRelativeTorque(Vec3 t, ForceMode mode) {
    addTorque(node()->transform().transformDirection(t), mode);
}

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
    btRigidBody* b = live(this);
    if (!b || isKinematic_) return;
    // The offset is in world axes from the centre of mass; unless the force points along it, the
    // body also gains spin.
    btVector3 v = toBt(f), rel = toBt(p) - b->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(v, rel);
            break;
        case ForceMode::Acceleration:
            b->applyForce(v * mass_, rel);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(v, rel);
            break;
        case ForceMode::VelocityChange:
            b->applyImpulse(v * mass_, rel);
            break;
    }
    b->activate(true);
}

void Rigidbody::addExplosionForce(float force, Vec3 center, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* b = live(this);
    if (!b || isKinematic_) return;
    Vec3 com = toMc(b->getCenterOfMassPosition());
    // The lowered origin affects only the direction; distance still uses the real centre. With
    // centre (0, 0, 0), modifier 1 and a body at (1, 0, 0), the push points along (1, 1, 0).
    Vec3 origin = center - Vec3::up() * upwardsModifier;
    // Distance from the explosion to the closest point of the body (its centre when no shape).
    Vec3 closest = com;
    btVector3 mn, mx;
    b->getAabb(mn, mx);
    // Clamping to the world bounding box gives the nearest point of the box. A centre inside it is
    // its own nearest point, so the distance is 0 and the force undiminished.
    closest = {std::clamp(center.x, float(mn.x()), float(mx.x())),
               std::clamp(center.y, float(mn.y()), float(mx.y())),
               std::clamp(center.z, float(mn.z()), float(mx.z()))};
    float dist = (closest - center).magnitude();
    // A radius of zero or less turns off both the range limit and the falloff. Otherwise force 100
    // at distance 2.5 with radius 10 becomes 75.
    if (radius > 0 && dist > radius) return;
    float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
    Vec3 dir = (com - origin).normalized();
    // A body centred exactly on the lowered origin has no direction away from it, so it is pushed
    // up.
    if (dir.sqrMagnitude() == 0) dir = Vec3::up();
    addForceAtPosition(dir * (force * falloff), closest, mode);
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = live(this);
    // A body that is merely waiting to be put to sleep still counts as awake.
    return b && b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::sleep() {
    if (btRigidBody* b = live(this)) {
        // Velocities are cleared first so that a later wake-up does not resume the old motion.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::wakeUp() {
    if (btRigidBody* b = live(this)) b->activate(true);
}

}  // namespace mc
