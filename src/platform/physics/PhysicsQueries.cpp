// Ray, sphere-sweep and overlap queries against the Bullet world with layer masks, trigger
// interaction and an optionally ignored body (wheel casts skip their own vehicle).
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include "platform/physics/Rigidbody.h"

namespace mc {

// Answers ray, sphere-sweep and overlap queries by giving Bullet a collector that maps each
// reported hit back to a collider and filters it. passes is the shared filter, applied at two
// points: needsCollision rejects a single-collider object before its shape is tested, while a body
// may hold several colliders, so its children are judged one by one in addSingleResult. The public
// queries call ensureSynced before they read the Bullet world. Rays go through castRay and
// RayWalk, sweeps through convexSweepTest and overlaps through contactTest.
bool PhysicsWorld::passes(const Collider* c, const Filter& f) const {
    if (!c || !c->isActiveAndEnabled()) return false;
    if (c->isTrigger && !f.hitTriggers) return false;
    int layer = c->node()->layer();
    if (layer < 0 || layer > 31 || !((f.layerMask >> layer) & 1u)) return false;
    if (f.ignoreBody && c->attachedRigidbody() == f.ignoreBody) return false;
    return true;
}

namespace {

// Works in two modes. With `all` set, each accepted hit is appended to out and the ray keeps its
// full length; otherwise only the nearest is kept in best and out may be null. World and filter
// are held by reference, so the collector must not outlive the query.
struct RayCollector : btCollisionWorld::RayResultCallback {
    PhysicsWorld& w;
    const PhysicsWorld::Filter& f;
    bool all;
    std::vector<RaycastHit>* out;
    RaycastHit best;
    // Starts above the valid range of 0..1, so a hit at the very end of the ray (1) still counts
    // and a value above 1 means no hit.
    btScalar bestFrac = 2;
    Vec3 from, to;
    const btCollisionObject* ignored = nullptr;  // the ignored body's own object
    RayCollector(PhysicsWorld& world, const PhysicsWorld::Filter& filter, bool collectAll,
                 std::vector<RaycastHit>* o, Vec3 a, Vec3 b)
        : w(world), f(filter), all(collectAll), out(o), from(a), to(b) {
        // GJK ray casts stay exact against very large boxes (ground slabs).
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        if (f.ignoreBody) ignored = w.btBodyOf(f.ignoreBody);
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() >= 0) return w.passes(w.colliderFromObject(o, -1), f);
        // The ignored body is never cast against (a wheel's ray starts inside its own car).
        if (ignored && o == ignored) return false;
        return true;  // other bodies: checked per child in addSingleResult
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        int child = -1;
        // For a body's compound shape Bullet passes the child index in m_triangleIndex. Without
        // it, -1 makes colliderFromObject use the first child.
        if (r.m_collisionObject->getUserIndex() < 0 && r.m_localShapeInfo)
            child = r.m_localShapeInfo->m_triangleIndex;
        Collider* c = w.colliderFromObject(r.m_collisionObject, child);
        // A rejected hit must not shorten the ray, or a filtered collider would hide the ones
        // behind it.
        if (!w.passes(c, f)) return all ? btScalar(1) : m_closestHitFraction;
        RaycastHit h;
        Vec3 n =
            normalInWorld
                ? toMc(r.m_hitNormalLocal)
                : toMc(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        h.normal = n.normalized();
        // The fraction runs along from..to: on a ray of length 10, a fraction of 0.25 gives a
        // point and distance of 2.5.
        h.point = lerp(from, to, float(r.m_hitFraction));
        h.distance = (h.point - from).magnitude();
        h.collider = c;
        if (all) {
            out->push_back(h);
            return btScalar(1);
        }
        if (r.m_hitFraction < bestFrac) {
            bestFrac = r.m_hitFraction;
            best = h;
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
        }
        return r.m_hitFraction;
    }
};

// Whether the segment a..b (box-local) passes clear of a box of half extents h grown by `slack`
// (a slab test). Bullet's own convex cast reports nothing for such a pair, so it is skipped.
bool segmentMissesBox(const btVector3& a, const btVector3& b, const btVector3& h, btScalar slack) {
    const btVector3 d = b - a;
    // enter..exit is the part of the segment inside all slabs so far. Take e = 1.01, with x going
    // from -3 to 3 and y from 7 to 1: x leaves about 0.33..0.67, but y is entered only at about
    // 0.998, so enter passes exit and the box is missed.
    btScalar enter = 0, exit = 1;
    for (int i = 0; i < 3; ++i) {
        const btScalar e = h[i] + slack;
        // Parallel to this slab: dividing by d[i] would blow up, so only the position decides.
        // Inside, the slab sets no limit.
        if (btFabs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -e || a[i] > e) return true;
            continue;
        }
        btScalar t1 = (-e - a[i]) / d[i], t2 = (e - a[i]) / d[i];
        // A segment running in the negative direction meets the far face first, so the two are put
        // in order.
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) return true;
    }
    return false;
}

// The broadphase walk of a ray with Bullet's own per-object test, except that a plain box the
// segment clearly misses (most candidates of a short wheel ray: their bounds are loose around
// rotated kerbs and barriers) is passed over without the convex cast.
struct RayWalk final : btBroadphaseRayCallback {
    btCollisionWorld& world;
    btCollisionWorld::RayResultCallback& cb;
    btVector3 from, to;
    btTransform fromTr, toTr;
    RayWalk(btCollisionWorld& w, const btVector3& a, const btVector3& b,
            btCollisionWorld::RayResultCallback& c)
        : world(w), cb(c), from(a), to(b) {
        fromTr.setIdentity();
        fromTr.setOrigin(a);
        toTr.setIdentity();
        toTr.setOrigin(b);
        btVector3 dir = (b - a).normalized();
        // The broadphase tests bounds with the inverse direction and its signs. A zero component
        // gets a huge inverse in place of a division by zero.
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] =
                dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        // dir has unit length, so this is the length of the segment and limits the walk to it.
        m_lambda_max = dir.dot(b - a);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0. When collecting all hits the fraction
        // stays at 1, so this does not cut them off.
        if (cb.m_closestHitFraction == btScalar(0)) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(o->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = o->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            // The segment is moved into the box's space, where the box is axis-aligned. The
            // extents include the collision margin and the slack adds 0.01, so near misses still
            // go to Bullet's exact test.
            const btTransform inv = o->getWorldTransform().inverse();
            const auto* box = static_cast<const btBoxShape*>(shape);
            if (segmentMissesBox(inv * from, inv * to, box->getHalfExtentsWithMargin(),
                                 btScalar(0.01)))
                return true;
        }
        world.rayTestSingle(fromTr, toTr, o, shape, o->getWorldTransform(), cb);
        return true;
    }
};

void castRay(btCollisionWorld& world, Vec3 from, Vec3 to, btCollisionWorld::RayResultCallback& cb) {
    RayWalk walk(world, toBt(from), toBt(to), cb);
    world.getBroadphase()->rayTest(walk.from, walk.to, walk);
}

// Keeps the nearest accepted hit of a moving shape. best.distance holds the sweep fraction until
// sphereCast turns it into a length.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    PhysicsWorld& w;
    const PhysicsWorld::Filter& f;
    RaycastHit best;
    bool found = false;
    SweepCollector(PhysicsWorld& world, const PhysicsWorld::Filter& filter) : w(world), f(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() >= 0) return w.passes(w.colliderFromObject(o, -1), f);
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        int child = (r.m_hitCollisionObject->getUserIndex() < 0 && r.m_localShapeInfo)
                        ? r.m_localShapeInfo->m_triangleIndex
                        : -1;
        Collider* c = w.colliderFromObject(r.m_hitCollisionObject, child);
        if (!w.passes(c, f)) return m_closestHitFraction;
        // Only a strictly nearer hit replaces the current one, whatever order Bullet reports them
        // in.
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        best.collider = c;
        // Despite its name, Bullet gives this point in world space for sweeps, so it needs no
        // transform, unlike the normal.
        best.point = toMc(r.m_hitPointLocal);
        Vec3 n =
            normalInWorld
                ? toMc(r.m_hitNormalLocal)
                : toMc(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        best.normal = n.normalized();
        best.distance = float(r.m_hitFraction);  // scaled by the caller
        found = true;
        return r.m_hitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    PhysicsWorld& w;
    const PhysicsWorld::Filter& f;
    std::vector<Collider*>& out;
    OverlapCollector(PhysicsWorld& world, const PhysicsWorld::Filter& filter,
                     std::vector<Collider*>& o)
        : w(world), f(filter), out(o) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() >= 0) return w.passes(w.colliderFromObject(o, -1), f);
        return true;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int,
                             int indexA, const btCollisionObjectWrapper* b, int,
                             int indexB) override {
        // A positive distance means the shapes are only close, not overlapping.
        if (cp.getDistance() > 0) return 0;
        // Our probe is one side; the world object the other.
        const btCollisionObjectWrapper* other =
            a->getCollisionObject()->getUserIndex() == INT32_MIN ? b : a;
        int idx = other == a ? indexA : indexB;
        const btCollisionObject* o = other->getCollisionObject();
        int child = o->getUserIndex() < 0 ? idx : -1;
        Collider* c = w.colliderFromObject(o, child);
        // One collider can yield several contact points, so it is added only if not yet listed.
        if (w.passes(c, f) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::raycast(Vec3 from, Vec3 dir, float maxDist, const Filter& f, RaycastHit& hit) {
    ensureSynced();
    Vec3 d = dir.normalized();
    // A zero direction finds nothing and leaves hit untouched, as does a ray that misses.
    if (d.sqrMagnitude() == 0) return false;
    // Bullet needs a finite end point, so an infinite range becomes 100000 units.
    float len = std::isfinite(maxDist) ? maxDist : 1e5f;
    Vec3 to = from + d * len;
    RayCollector cb(*this, f, false, nullptr, from, to);
    castRay(*dyn, from, to, cb);
    if (cb.bestFrac > 1) return false;
    hit = cb.best;
    return true;
}

int PhysicsWorld::raycastAll(Vec3 from, Vec3 dir, float maxDist, const Filter& f,
                             std::vector<RaycastHit>& out) {
    ensureSynced();
    out.clear();
    Vec3 d = dir.normalized();
    if (d.sqrMagnitude() == 0) return 0;
    float len = std::isfinite(maxDist) ? maxDist : 1e5f;
    RayCollector cb(*this, f, true, &out, from, from + d * len);
    castRay(*dyn, from, from + d * len, cb);
    // Hits arrive in the order of the broadphase walk, not by distance.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return int(out.size());
}

bool PhysicsWorld::sphereCast(Vec3 from, float radius, Vec3 dir, float maxDist, const Filter& f,
                              RaycastHit& hit) {
    ensureSynced();
    Vec3 d = dir.normalized();
    if (d.sqrMagnitude() == 0 || radius <= 0) return false;
    float len = std::isfinite(maxDist) ? maxDist : 1e5f;
    btSphereShape sphere(radius);
    SweepCollector cb(*this, f);
    btTransform a(btQuaternion::getIdentity(), toBt(from)),
        b(btQuaternion::getIdentity(), toBt(from + d * len));
    dyn->convexSweepTest(&sphere, a, b, cb, 0.0f);
    if (!cb.found) return false;
    hit = cb.best;
    // The distance is how far the sphere's centre travelled: fraction 0.25 of a sweep of 20 gives
    // 5. hit.point lies on the surface touched, so it is generally not from + d * distance.
    hit.distance = cb.best.distance * len;
    return true;
}

int PhysicsWorld::overlap(btCollisionShape& shape, const btTransform& at, const Filter& f,
                          std::vector<Collider*>& out) {
    ensureSynced();
    out.clear();
    // The probe is never added to the world; it and the caller's shape only need to live through
    // contactTest.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    probe.setUserIndex(INT32_MIN);
    OverlapCollector cb(*this, f, out);
    dyn->contactTest(&probe, cb);
    return int(out.size());
}

}  // namespace mc
