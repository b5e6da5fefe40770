// Physics: the static query and settings front of the installed physics service.
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/PhysicsWorld.h"

namespace mc {

namespace {

// Forwards static settings and query calls to the installed PhysicsWorld, looking it up on each
// call instead of keeping a pointer. With no world, queries report nothing, gravity comes from a
// file-level fallback and layer calls have no effect. Layer mask and trigger mode are first folded
// into one PhysicsWorld::Filter, and the overlap calls also build a temporary Bullet shape to
// probe with.
PhysicsWorld::Filter filterOf(uint32_t mask, QueryTriggerInteraction q) {
    PhysicsWorld::Filter f;
    f.layerMask = mask;
    PhysicsWorld* w = PhysicsService::installedWorld();
    f.hitTriggers = q == QueryTriggerInteraction::Collide ||
                    (q == QueryTriggerInteraction::UseGlobal && (!w || w->queriesHitTriggers));
    return f;
}

// Settings kept when no service is installed yet.
Vec3 gPendingGravity{0, -9.81f, 0};

}  // namespace

Vec3 Physics::gravity() {
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w ? w->gravity : gPendingGravity;
}
void Physics::setGravity(Vec3 g) {
    // Stored even when a world exists, so that gravity() can still return this value when no world
    // is installed.
    gPendingGravity = g;
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->setGravity(g);
}
bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w ? w->queriesHitTriggers : true;
}
void Physics::setQueriesHitTriggers(bool hit) {
    if (PhysicsWorld* w = PhysicsService::installedWorld()) w->queriesHitTriggers = hit;
}
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    // Each row is a 32-bit mask and shifting by 32 or more is undefined, hence the 0..31 range.
    if (!w || a < 0 || a > 31 || b < 0 || b > 31) return;
    // Both rows change together to keep the matrix symmetric: for layers 8 and 3, bit 3 of row 8
    // and bit 8 of row 3 are cleared or set.
    if (ignore) {
        w->layerMatrix[a] &= ~(1u << b);
        w->layerMatrix[b] &= ~(1u << a);
    } else {
        w->layerMatrix[a] |= 1u << b;
        w->layerMatrix[b] |= 1u << a;
    }
}
bool Physics::getIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    if (!w || a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !((w->layerMatrix[a] >> b) & 1u);
}

bool Physics::raycast(Vec3 o, Vec3 d, RaycastHit& hit, float maxDistance, uint32_t mask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w && w->raycast(o, d, maxDistance, filterOf(mask, q), hit);
}
bool Physics::raycast(Vec3 o, Vec3 d, float maxDistance, uint32_t mask, QueryTriggerInteraction q) {
    RaycastHit h;
    return raycast(o, d, h, maxDistance, mask, q);
}
int Physics::raycastAll(Vec3 o, Vec3 d, std::vector<RaycastHit>& out, float maxDistance,
                        uint32_t mask, QueryTriggerInteraction q) {
    // Cleared before the world check, so a call without a world does not leave the results of an
    // earlier query in the list.
    out.clear();
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w ? w->raycastAll(o, d, maxDistance, filterOf(mask, q), out) : 0;
}
bool Physics::sphereCast(Vec3 o, float r, Vec3 d, RaycastHit& hit, float maxDistance, uint32_t mask,
                         QueryTriggerInteraction q) {
    PhysicsWorld* w = PhysicsService::installedWorld();
    return w && w->sphereCast(o, r, d, maxDistance, filterOf(mask, q), hit);
}
int Physics::overlapSphere(Vec3 c, float r, std::vector<Collider*>& out, uint32_t mask,
                           QueryTriggerInteraction q) {
    out.clear();
    PhysicsWorld* w = PhysicsService::installedWorld();
    if (!w || r <= 0) return 0;
    btSphereShape s(r);
    return w->overlap(s, btTransform(btQuaternion::getIdentity(), toBt(c)), filterOf(mask, q), out);
}
int Physics::overlapBox(Vec3 c, Vec3 h, Quat rot, std::vector<Collider*>& out, uint32_t mask,
                        QueryTriggerInteraction q) {
    out.clear();
    PhysicsWorld* w = PhysicsService::installedWorld();
    if (!w) return 0;
    // h holds half extents: (1, 2, 3) probes a box of 2 by 4 by 6.
    btBoxShape s(toBt(h));
    return w->overlap(s, btTransform(toBt(rot.normalized()), toBt(c)), filterOf(mask, q), out);
}
bool Physics::checkSphere(Vec3 c, float r, uint32_t mask, QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    // Runs the full overlap and tests its count; a radius of 0 or less gives false through
    // overlapSphere.
    return overlapSphere(c, r, out, mask, q) > 0;
}

}  // namespace mc
