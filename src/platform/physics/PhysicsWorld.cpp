// Bullet world: records of bodies, colliders and joints, their shapes, and the two-way sync with
// the nodes. Sections: set-up, registration, shapes, bodies, sync and step, interpolation.
#include "platform/physics/PhysicsWorld.h"
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <algorithm>
#include <cmath>
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"

namespace mc {

namespace {

bool staticLike(const btCollisionObject* o) { return o->isStaticOrKinematicObject(); }
bool isTrigger(const btCollisionObject* o) {
    return o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}

// Broadphase filter: the layer matrix, and never two static objects (the city's static
// colliders never form pairs among themselves).
struct LayerFilter final : btOverlapFilterCallback {
    // Points at the world's own layerMatrix instead of a copy, so a changed matrix applies to
    // pairs tested from then on.
    const uint32_t* matrix;
    explicit LayerFilter(const uint32_t* m) : matrix(m) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        bool sa = oa->isStaticObject(), sb = ob->isStaticObject();
        if (sa && sb) return false;
        // Static-like pairs go on to the layer test only if one of them is a trigger. A kinematic
        // door against a static wall is dropped here, while a kinematic door against a trigger
        // volume is kept.
        if ((sa || oa->isKinematicObject()) && (sb || ob->isKinematicObject()) && !isTrigger(oa) &&
            !isTrigger(ob))
            return false;
        int la = a->m_collisionFilterGroup,
            lb = b->m_collisionFilterGroup;  // group holds the layer
        // Shifting by 32 or more, or reading a row past the matrix, would be undefined, so a layer
        // outside 0 to 31 skips the matrix and the pair is let through.
        if (la < 0 || la > 31 || lb < 0 || lb > 31) return true;
        // Bit lb of row la decides: layers 3 and 5 read bit 5 of row 3. Only one of the two rows
        // is read, so both halves of the matrix have to agree for the answer not to depend on the
        // proxies' order.
        return (matrix[la] >> lb) & 1u;
    }
};

// Lets a kinematic body or a static trigger meet the other kind (trigger volumes fire for them).
struct Dispatcher final : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    // Decides static-like pairs itself and leaves the others to Bullet. Such a pair needs a
    // trigger and at least one kinematic member, since two static objects cannot start or stop
    // overlapping by themselves.
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (staticLike(a) && staticLike(b)) {
            if (!(isTrigger(a) || isTrigger(b))) return false;
            if (a->isStaticObject() && b->isStaticObject()) return false;
            return a->checkCollideWith(b) && b->checkCollideWith(a);
        }
        return btCollisionDispatcher::needsCollision(a, b);
    }
};

float dragToDamping(float drag, float dt) {
    // The node-engine drag shrinks velocity by 1 / (1 + dt * drag) per step; Bullet scales by
    // (1 - d)^dt. Solve for d at the fixed step.
    if (drag <= 0) return 0;
    float perStep = 1.0f / (1.0f + dt * drag);
    // With drag 1 and dt 0.02, perStep is 1 / 1.02 = 0.980 and its 50th power is 0.371, so d is
    // 0.629. Bullet's 0.371^0.02 then gives 0.980 per step again.
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

// The index of the first free record of a slot list (as told by isFree), or of a new one at its end.
template <class Record, class Free>
int claimSlot(std::vector<Record>& list, Free isFree) {
    // Slots are reused and never shifted, because components, child lists and Bullet user indices
    // all refer to records by index. A reused record is handed out as it is, so the caller resets
    // it.
    for (size_t i = 0; i < list.size(); ++i)
        if (isFree(list[i])) return int(i);
    // Growing the vector can move the records, so a reference taken before this call must not be
    // used after it.
    list.emplace_back();
    return int(list.size()) - 1;
}

}  // namespace

bool ColliderSnapshot::operator==(const ColliderSnapshot& o) const {
    // The comparison is exact: the smallest change in a value leads to a rebuild, and a NaN, which
    // never equals itself, would cause one at every sync.
    for (int i = 0; i < 10; ++i)
        if (p[i] != o.p[i]) return false;
    return trigger == o.trigger && material == o.material && mesh == o.mesh &&
           meshRevision == o.meshRevision && layer == o.layer;
}

// The snapshot of a collider's shape parameters; the world scale is read again only when the
// node's transform changed (colliders are compared every step, most of them never move).
static ColliderSnapshot snapshotOf(ColliderRecord& r) {
    const Collider* c = r.c;
    ColliderSnapshot s;
    const Transform& t = c->node()->transform();
    if (r.scaleVersion != t.version()) {
        r.scale = t.lossyScale();
        r.scaleVersion = t.version();
    }
    Vec3 sc = r.scale;
    s.p[0] = c->center.x;
    s.p[1] = c->center.y;
    s.p[2] = c->center.z;
    // The world scale belongs to the snapshot because it is baked into the Bullet shape, so a
    // scaled node needs a new shape and not just a new pose.
    s.p[3] = sc.x;
    s.p[4] = sc.y;
    s.p[5] = sc.z;
    switch (c->shape()) {
        case ColliderShape::Box: {
            auto* b = static_cast<const BoxCollider*>(c);
            s.p[6] = b->size.x;
            s.p[7] = b->size.y;
            s.p[8] = b->size.z;
            break;
        }
        case ColliderShape::Sphere:
            s.p[6] = static_cast<const SphereCollider*>(c)->radius;
            break;
        case ColliderShape::Capsule: {
            auto* k = static_cast<const CapsuleCollider*>(c);
            s.p[6] = k->radius;
            s.p[7] = k->height;
            s.p[8] = float(k->direction);
            break;
        }
        case ColliderShape::Mesh: {
            auto* m = static_cast<const MeshCollider*>(c);
            // The address alone cannot reveal a mesh that was edited in place, so its revision
            // number is compared as well.
            s.mesh = m->mesh.get();
            s.meshRevision = m->mesh ? m->mesh->revision() : 0;
            s.p[6] = m->convex;
            break;
        }
        case ColliderShape::Terrain: {
            auto* t = static_cast<const TerrainCollider*>(c);
            s.p[6] = t->size.x;
            s.p[7] = t->size.y;
            s.p[8] = t->size.z;
            s.p[9] = float(t->heights.size());
            break;
        }
    }
    s.trigger = c->isTrigger;
    s.material = c->material.get();
    // Bullet is told the layer only when an object is added, so a change has to force a rebuild.
    // The same field carries the value -999 as a mark that makes the next comparison fail.
    s.layer = c->node()->layer();
    return s;
}

// ---- set-up ----

PhysicsWorld::PhysicsWorld() {
    // Every layer starts out meeting every other layer.
    for (auto& m : layerMatrix) m = 0xFFFFFFFFu;
    // Each object is built from raw pointers to the ones before it, so the configuration,
    // dispatcher, broadphase and solver must all outlive the dynamics world.
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<Dispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dyn = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                    solver.get(), config.get());
    filter = std::make_unique<LayerFilter>(layerMatrix);
    dyn->getPairCache()->setOverlapFilterCallback(filter.get());
    // Only moving objects have their bounds recomputed each step; static colliders sleep and are
    // refreshed one by one when their node moves (syncFromNodes).
    dyn->setForceUpdateAllAabbs(false);
    dyn->getSolverInfo().m_numIterations = 12;
    // Split impulse corrects penetration apart from the real velocities, so pushing overlapping
    // bodies out of each other does not leave them with extra speed.
    dyn->getSolverInfo().m_splitImpulse = 1;
    // The per-body motion thresholds set in bodyChanged have an effect only while this world
    // switch is on.
    dyn->getDispatchInfo().m_useContinuous = true;
    setGravity(gravity);
}

PhysicsWorld::~PhysicsWorld() { clear(); }

void PhysicsWorld::clear() {
    // Constraints go first because they refer to bodies. Colliders go before bodies because
    // releaseCollider still rebuilds the body it leaves. Components keep their old slot numbers,
    // which bodyOf and colliderOf then resolve to null.
    for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i].constraint) dyn->removeConstraint(joints[i].constraint.get());
    joints.clear();
    for (size_t i = 0; i < colliders.size(); ++i) releaseCollider(int(i), false);
    for (size_t i = 0; i < bodies.size(); ++i) releaseBody(int(i));
    colliders.clear();
    bodies.clear();
    wheels.clear();
    pairs_.clear();
    events_.clear();
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity = g;
    dyn->setGravity(toBt(g));
    // Bullet's own setGravity passes the value to active bodies only and knows nothing of
    // useGravity. This loop reaches sleeping bodies, keeps gravity off where the component says
    // so, and wakes each body so that it reacts.
    for (auto& b : bodies)
        if (b.body && b.rb) {
            b.body->setGravity(b.rb->useGravity() ? toBt(g) : btVector3(0, 0, 0));
            b.body->activate(true);
        }
}

int PhysicsWorld::liveBodies() const {
    // Freed records stay in the list as reusable slots, so the vector's size would count too many.
    return int(std::count_if(bodies.begin(), bodies.end(),
                             [](const BodyRecord& b) { return b.rb != nullptr; }));
}
int PhysicsWorld::liveColliders() const {
    return int(std::count_if(colliders.begin(), colliders.end(),
                             [](const ColliderRecord& c) { return c.c != nullptr; }));
}

// ---- registration ----

BodyRecord* PhysicsWorld::bodyOf(const Rigidbody* rb) {
    // A slot number alone proves nothing, since the record may have been freed or given to another
    // component. The record must also point back at the component, otherwise the caller gets null.
    if (!rb || !rb->slot_.valid() || rb->slot_.index >= int(bodies.size())) return nullptr;
    BodyRecord& b = bodies[rb->slot_.index];
    return b.rb == rb ? &b : nullptr;
}
btRigidBody* PhysicsWorld::btBodyOf(const Rigidbody* rb) {
    BodyRecord* b = bodyOf(rb);
    return b ? b->body.get() : nullptr;
}
ColliderRecord* PhysicsWorld::colliderOf(const Collider* c) {
    if (!c || !c->slot_.valid() || c->slot_.index >= int(colliders.size())) return nullptr;
    ColliderRecord& r = colliders[c->slot_.index];
    return r.c == c ? &r : nullptr;
}

void PhysicsWorld::addBody(Rigidbody* rb) {
    if (bodyOf(rb)) return;
    const int idx = claimSlot(bodies, [](const BodyRecord& r) { return !r.rb && !r.body; });
    BodyRecord& b = bodies[idx];
    b = BodyRecord{};
    b.rb = rb;
    b.id = rb->id();
    b.dirty = true;
    rb->slot_.index = idx;
    // Colliders below re-home to this body at the next sync.
    for (auto& c : colliders)
        if (c.c && c.c->node()->isChildOf(rb->node())) c.snap.layer = -999;
    // The Bullet body exists as soon as the component is added, but its child list is still empty.
    // Until the next sync homes the colliders it has an empty shape and gives no contact response.
    rebuildBody(idx);
    // Cleared again by syncFromNodes, which does the outstanding building.
    pending = true;
}

void PhysicsWorld::removeBody(Rigidbody* rb) {
    BodyRecord* b = bodyOf(rb);
    if (!b) return;
    int bi = rb->slot_.index;
    // Keep the last velocity for a later re-enable.
    rb->velocity_ = toMc(b->body->getLinearVelocity());
    rb->angularVelocity_ = toMc(b->body->getAngularVelocity());
    // Colliders of this body lose their home before the body goes. The next sync makes them
    // static, or gives them to another body that has become their attached one.
    for (auto& c : colliders)
        if (c.c && c.body == bi) {
            c.body = -1;
            c.snap.layer = -999;
        }
    // releaseBody marks only joints that have a live constraint. This also marks those that name
    // the body but currently have none.
    for (auto& j : joints)
        if (j.bodyA == bi || j.bodyB == bi) j.dirty = true;
    releaseBody(bi);
    rb->slot_.index = -1;
}

void PhysicsWorld::releaseBody(int bi) {
    BodyRecord& b = bodies[bi];
    // A constraint holds references to its bodies, so it has to leave the world before the body
    // does.
    for (auto& j : joints)
        if (j.constraint && (j.bodyA == bi || j.bodyB == bi)) {
            dyn->removeConstraint(j.constraint.get());
            j.constraint.reset();
            j.dirty = true;
        }
    if (b.body) dyn->removeRigidBody(b.body.get());
    // An empty record has neither a component nor a body, which is the condition addBody looks for
    // in a free slot.
    b = BodyRecord{};
}

void PhysicsWorld::addCollider(Collider* c) {
    if (colliderOf(c)) return;
    const int idx = claimSlot(colliders, [](const ColliderRecord& r) { return !r.c && !r.shape; });
    ColliderRecord& r = colliders[idx];
    r = ColliderRecord{};
    r.c = c;
    r.id = c->id();
    r.snap.layer = -999;  // forces a build at the next sync
    c->slot_.index = idx;
    pending = true;
}

void PhysicsWorld::removeCollider(Collider* c) {
    ColliderRecord* r = colliderOf(c);
    if (!r) return;
    int ci = c->slot_.index;
    // Pairs with this collider end silently: a removed collider produces no further events.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a == r->id || it->second.b == r->id)
            it = pairs_.erase(it);
        else
            ++it;
    }
    // Must come after the pairs are dropped, because it resets the record and with it the id that
    // the pairs are matched by.
    releaseCollider(ci, false);
    c->slot_.index = -1;
}

void PhysicsWorld::releaseCollider(int ci, bool keepRecord) {
    ColliderRecord& r = colliders[ci];
    if (r.body >= 0 && r.body < int(bodies.size())) {
        bodies[r.body].dirty = true;
        auto& ch = bodies[r.body].children;
        ch.erase(std::remove(ch.begin(), ch.end(), ci), ch.end());
        // The rebuild cannot wait for the next sync: the body's compound holds a raw pointer to
        // this collider's shape, which is freed below. The index is already out of the child list,
        // so the new compound leaves the shape out.
        rebuildBody(r.body);
    }
    removeStandalone(r);
    // With keepRecord the component stays registered and loses only its shape and its body.
    // Without it the whole slot becomes free.
    if (keepRecord) {
        r.shape.reset();
        r.childHolder.reset();
        r.triangles.reset();
        r.body = -1;
        return;
    }
    r = ColliderRecord{};
}

void PhysicsWorld::addJoint(Joint* j) {
    // Adding a joint twice has no effect. The constraint is not made here but by buildJoint, which
    // syncFromNodes calls for dirty records.
    for (auto& jr : joints)
        if (jr.j == j) return;
    JointRecord jr;
    jr.j = j;
    jr.id = j->id();
    joints.push_back(std::move(jr));
}

void PhysicsWorld::removeJoint(Joint* j) {
    for (auto it = joints.begin(); it != joints.end(); ++it)
        if (it->j == j) {
            // The world holds only a raw pointer to the constraint, so it must be taken out before
            // erasing the record destroys it.
            if (it->constraint) dyn->removeConstraint(it->constraint.get());
            joints.erase(it);
            return;
        }
}

void PhysicsWorld::jointChanged(Joint* j) {
    for (auto& jr : joints)
        if (jr.j == j) jr.dirty = true;
}

void PhysicsWorld::addWheel(WheelCollider* w) {
    // Wheels are listed by object id instead of by pointer, once each and in the order they were
    // added.
    if (std::find(wheels.begin(), wheels.end(), w->id()) == wheels.end()) wheels.push_back(w->id());
}
void PhysicsWorld::removeWheel(WheelCollider* w) {
    wheels.erase(std::remove(wheels.begin(), wheels.end(), w->id()), wheels.end());
}

void PhysicsWorld::nodeDestroyed(Node* n) {
    // Components get onDestroy; this is a safety net for nodes freed without it.
    for (size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i].c && colliders[i].c->node() == n) removeCollider(colliders[i].c);
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i].rb && bodies[i].rb->node() == n) removeBody(bodies[i].rb);
    // removeJoint erases from the vector, so walking backwards keeps the indices still to be
    // visited valid. The two loops above can run forwards because removal there only empties a
    // slot.
    for (size_t i = joints.size(); i-- > 0;)
        if (joints[i].j && joints[i].j->node() == n) removeJoint(joints[i].j);
}

// ---- shapes ----

void PhysicsWorld::buildColliderShape(ColliderRecord& r) {
    Collider* c = r.c;
    Vec3 sc = c->node()->transform().lossyScale();
    Vec3 asc{std::fabs(sc.x), std::fabs(sc.y), std::fabs(sc.z)};
    // The shape goes before the triangle data it points into. If nothing can be built below, for
    // instance from an empty mesh, r.shape stays null and the callers have to check for that.
    r.shape.reset();
    r.triangles.reset();
    r.shapeOffset = {};
    switch (c->shape()) {
        case ColliderShape::Box: {
            // Bullet wants half extents: size (2, 1, 4) at scale (1, 3, 1) gives (1, 1.5, 2). A
            // flat or negative axis is raised to 0.001 so the box keeps some thickness.
            Vec3 s = scale(static_cast<BoxCollider*>(c)->size, asc) * 0.5f;
            r.shape = std::make_unique<btBoxShape>(
                btVector3(std::max(s.x, 0.001f), std::max(s.y, 0.001f), std::max(s.z, 0.001f)));
            break;
        }
        case ColliderShape::Sphere: {
            // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2,
            // 3) becomes 1.5.
            float m = std::max({asc.x, asc.y, asc.z});
            r.shape = std::make_unique<btSphereShape>(
                std::max(0.001f, static_cast<SphereCollider*>(c)->radius * m));
            break;
        }
        case ColliderShape::Capsule: {
            auto* k = static_cast<CapsuleCollider*>(c);
            int d = std::clamp(k->direction, 0, 2);
            // The length follows the scale of the capsule's own axis and the radius the larger of
            // the other two. For direction 1 these are y, and the larger of z and x.
            float along = asc[d], across = std::max(asc[(d + 1) % 3], asc[(d + 2) % 3]);
            float rad = std::max(0.001f, k->radius * across);
            // Bullet's capsule height leaves out the round caps. Height 2 with radius 0.5 leaves a
            // cylinder of 1, and a height below two radii leaves 0, which is a sphere.
            float cyl = std::max(0.0f, k->height * along - 2 * rad);
            if (d == 0)
                r.shape = std::make_unique<btCapsuleShapeX>(rad, cyl);
            else if (d == 1)
                r.shape = std::make_unique<btCapsuleShape>(rad, cyl);
            else
                r.shape = std::make_unique<btCapsuleShapeZ>(rad, cyl);
            break;
        }
        case ColliderShape::Mesh: {
            auto* mc = static_cast<MeshCollider*>(c);
            if (!mc->mesh || mc->mesh->positions.empty()) break;
            const Mesh& mesh = *mc->mesh;
            Rigidbody* rb = c->attachedRigidbody();
            // Bullet does not support a moving triangle mesh as a dynamic body, so a mesh on a
            // non-kinematic body becomes a convex hull even when convex is not set.
            bool convex = mc->convex || (rb && !rb->isKinematic());
            if (convex) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The signed scale is used here so that a mirrored node mirrors its points.
                // Passing false postpones the bounds, which would otherwise be recomputed for each
                // point, to the single call below.
                for (Vec3 p : mesh.positions) hull->addPoint(toBt(scale(p, sc)), false);
                hull->recalcLocalAabb();
                r.shape = std::move(hull);
            } else {
                // The BVH shape reads its vertices from this object instead of copying them, so
                // the record keeps it for as long as the shape exists.
                r.triangles = std::make_unique<btTriangleMesh>();
                for (const auto& sub : mesh.submeshes)
                    for (size_t i = 0; i + 2 < sub.size(); i += 3) {
                        uint32_t a = sub[i], b = sub[i + 1], d = sub[i + 2];
                        // A triangle with an index past the vertex array is left out and the rest
                        // of the mesh is still used.
                        if (a >= mesh.positions.size() || b >= mesh.positions.size() ||
                            d >= mesh.positions.size())
                            continue;
                        // No duplicate-vertex search: it is quadratic in the vertex count.
                        r.triangles->addTriangle(toBt(scale(mesh.positions[a], sc)),
                                                 toBt(scale(mesh.positions[b], sc)),
                                                 toBt(scale(mesh.positions[d], sc)), false);
                    }
                // With no triangle left there is nothing to build a BVH over, so the collider ends
                // up without a shape.
                if (r.triangles->getNumTriangles() > 0)
                    r.shape = std::make_unique<btBvhTriangleMeshShape>(r.triangles.get(), true);
            }
            break;
        }
        case ColliderShape::Terrain: {
            auto* t = static_cast<TerrainCollider*>(c);
            // Two samples per side are the minimum because the grid spacing below divides by the
            // resolution minus one. Too few heights for the grid also leave the collider without a
            // shape.
            if (t->resolutionX < 2 || t->resolutionZ < 2 ||
                int(t->heights.size()) < t->resolutionX * t->resolutionZ)
                break;
            // The heightfield keeps a pointer to this buffer, so it must not be resized or freed
            // while the shape is in use. The old shape was already released above.
            r.heightData.resize(size_t(t->resolutionX) * t->resolutionZ);
            float lo = 1e30f, hi = -1e30f;
            for (size_t i = 0; i < r.heightData.size(); ++i) {
                r.heightData[i] = t->heights[i] * t->size.y;
                lo = std::min(lo, r.heightData[i]);
                hi = std::max(hi, r.heightData[i]);
            }
            // Level ground would give a bounding box of no height, so the range is kept at 0.01 or
            // more.
            if (hi - lo < 0.01f) hi = lo + 0.01f;
            auto hf = std::make_unique<btHeightfieldTerrainShape>(
                t->resolutionX, t->resolutionZ, r.heightData.data(), btScalar(1), btScalar(lo),
                btScalar(hi), 1, PHY_FLOAT, false);
            // Bullet places samples one unit apart, and this stretches them to the terrain's size:
            // 101 samples over 100 units keep a spacing of 1. Heights already contain size.y, so
            // the vertical factor stays 1.
            hf->setLocalScaling(
                btVector3(t->size.x / (t->resolutionX - 1), 1, t->size.z / (t->resolutionZ - 1)));
            // Bullet centres a heightfield on the middle of its box, while the node sits at the
            // terrain's corner. A 100 by 100 terrain with heights from 2 to 10 is therefore moved
            // by (50, 6, 50).
            r.shapeOffset = {t->size.x * 0.5f, (lo + hi) * 0.5f, t->size.z * 0.5f};
            r.shape = std::move(hf);
            break;
        }
    }
    // The user index leads from a Bullet shape back to its record. It comes from pointer
    // arithmetic, so r must be an element of colliders and not a copy.
    if (r.shape) r.shape->setUserIndex(int(&r - colliders.data()));
}

// Bullet expects unit quaternions, hence the normalising. Scale is left out because the shapes
// already contain it.
static btTransform nodePose(const Node* n) {
    const Transform& t = n->transform();
    return btTransform(toBt(t.rotation().normalized()), toBt(t.position()));
}

static void applySurface(btCollisionObject* o, const Collider* c) {
    // Without a material the surface has friction 0.6 and no bounce. rebuildBody starts from the
    // same friction for whole bodies.
    float f = 0.6f, b = 0.0f;
    if (c->material) {
        f = c->material->dynamicFriction;
        b = c->material->bounciness;
    }
    o->setFriction(f);
    o->setRestitution(b);
}

// The collider's shape pose relative to its node: centre (scaled and rotated) plus centring.
static btTransform localShapePose(const ColliderRecord& r) {
    // The centre takes the signed scale, so a mirrored node mirrors it too. shapeOffset is already
    // in final units and is not scaled again.
    Vec3 sc = r.c->node()->transform().lossyScale();
    return btTransform(btQuaternion::getIdentity(), toBt(scale(r.c->center, sc) + r.shapeOffset));
}

void PhysicsWorld::placeStandalone(ColliderRecord& r) {
    removeStandalone(r);
    if (!r.shape) return;
    r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.shape.get());
    r.object->setWorldTransform(nodePose(r.c->node()) * localShapePose(r));
    r.object->setUserIndex(int(&r - colliders.data()));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // syncFromNodes sends a collider with a body here only if it is a trigger. It becomes a
    // kinematic object that follows the node instead of a part of the compound.
    if (r.body >= 0)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    r.object->setCollisionFlags(flags);
    // Statics start asleep, which exempts them from the bounds update of each step. A trigger
    // riding on a body must never fall asleep, or it could stop noticing what it passes through.
    r.object->setActivationState(r.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Starts the countdown to the tree rebuild in step(). Each further static restarts it, so a
    // batch of colliders costs one rebuild.
    if (r.body < 0) staticsPlacedAt = steps;
    applySurface(r.object.get(), r.c);
    int layer = std::clamp(r.c->node()->layer(), 0, 31);
    // The group argument carries the layer number and not a bit mask, as LayerFilter expects. With
    // that filter installed Bullet does not apply its own group and mask test to pairs.
    dyn->addCollisionObject(r.object.get(), layer, -1);
    r.inWorld = true;
    // syncFromNodes compares this version with the node's to find statics that have moved.
    r.writtenVersion = r.c->node()->transform().version();
}

void PhysicsWorld::removeStandalone(ColliderRecord& r) {
    if (r.object && r.inWorld) dyn->removeCollisionObject(r.object.get());
    r.object.reset();
    r.inWorld = false;
}

// ---- bodies ----

btTransform PhysicsWorld::bodyTransformFromNode(const BodyRecord& br) const {
    const Transform& t = br.rb->node()->transform();
    Quat q = t.rotation().normalized();
    // A Bullet body has its origin at the centre of mass, the node at its own pivot. With comLocal
    // (0, 1, 0), an unrotated node at (5, 0, 0) gives a body at (5, 1, 0). writeBack does the
    // reverse.
    return btTransform(toBt(q), toBt(t.position() + q * br.comLocal));
}

// Replaces the Bullet body whenever its shapes or mass setup change. Velocity is carried over, but
// forces gathered for the coming step are not, and any btRigidBody pointer taken earlier becomes
// invalid.
void PhysicsWorld::rebuildBody(int bi) {
    BodyRecord& b = bodies[bi];
    Rigidbody* rb = b.rb;
    if (!rb) return;
    btVector3 vel(0, 0, 0), ang(0, 0, 0);
    bool had = b.body != nullptr;
    if (had) {
        vel = b.body->getLinearVelocity();
        ang = b.body->getAngularVelocity();
        dyn->removeRigidBody(b.body.get());
    } else {
        // A body built for the first time takes the velocity stored in the component, where
        // removeBody saves it when a component is switched off.
        vel = toBt(rb->velocity_);
        ang = toBt(rb->angularVelocity_);
    }
    // Centre of mass: volume-weighted centre of the solid colliders unless set.
    Node* bn = rb->node();
    Quat inv = bn->transform().rotation().normalized().inverse();
    Vec3 bpos = bn->transform().position();
    Vec3 comSum{};
    float volSum = 0;
    struct Child {
        int ci;
        Vec3 pos;
        Quat rot;
    };
    std::vector<Child> kids;
    for (int ci : b.children) {
        ColliderRecord& r = colliders[ci];
        if (!r.c || !r.shape) continue;
        const Transform& ct = r.c->node()->transform();
        // Collider poses are expressed relative to the body's node by position and rotation only,
        // with lengths kept in world units because the shapes are already scaled.
        Quat lr = inv * ct.rotation().normalized();
        Vec3 lp = inv * (ct.position() - bpos) +
                  lr * (scale(r.c->center, ct.lossyScale()) + r.shapeOffset);
        btVector3 mn, mx;
        r.shape->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = mx - mn;
        // The weight is the volume of the bounding box and not the exact volume, so a sphere of
        // radius 1 counts as 8. The small floor keeps the sum positive for very thin shapes.
        float vol = std::max(1e-6f, float(ext.x() * ext.y() * ext.z()));
        comSum += lp * vol;
        volSum += vol;
        kids.push_back({ci, lp, lr});
    }
    if (rb->autoCenterOfMass_) {
        // Volumes 3 at x = 0 and 1 at x = 4 put the centre at x = 1. With no solid collider it
        // falls on the node's pivot.
        b.comLocal = volSum > 0 ? comSum / volSum : Vec3{};
        rb->centerOfMass_ = b.comLocal;
    } else {
        b.comLocal = rb->centerOfMass_;
    }
    b.compound = std::make_unique<btCompoundShape>(false, int(kids.size()));
    for (auto& k : kids) {
        // Children are shifted by the centre of mass so that the compound's origin lies exactly
        // there, as Bullet requires.
        btTransform tr(toBt(k.rot), toBt(k.pos - b.comLocal));
        b.compound->addChildShape(tr, colliders[k.ci].shape.get());
    }
    btCollisionShape* shape = b.compound.get();
    // Bullet needs a shape for every body. The empty one lets a body without solid colliders still
    // move under forces and gravity.
    if (kids.empty()) {
        b.empty = std::make_unique<btEmptyShape>();
        shape = b.empty.get();
    }
    // Bullet treats mass 0 as not dynamic. That is used for kinematic bodies, while a dynamic one
    // is kept at 0.0001 or more so that it cannot turn static by accident.
    float mass = rb->isKinematic_ ? 0.0f : std::max(rb->mass_, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        // mass / 6 is the inertia of a unit cube. Zero inertia would make Bullet refuse every
        // rotation of the body.
        if (kids.empty())
            inertia = btVector3(mass / 6, mass / 6, mass / 6);
        else
            b.compound->calculateLocalInertia(mass, inertia);
    }
    btTransform start = bodyTransformFromNode(b);
    b.motion = std::make_unique<btDefaultMotionState>(start);
    btRigidBody::btRigidBodyConstructionInfo info(mass, b.motion.get(), shape, inertia);
    info.m_friction = 0.6f;
    // A body has a single surface, so the first child with a material sets friction and bounce for
    // the whole compound.
    for (auto& k : kids)
        if (colliders[k.ci].c->material) {
            info.m_friction = colliders[k.ci].c->material->dynamicFriction;
            info.m_restitution = colliders[k.ci].c->material->bounciness;
            break;
        }
    b.body = std::make_unique<btRigidBody>(info);
    // Body 0 becomes -1 and body 4 becomes -5. The extra one keeps body 0 apart from collider 0.
    b.body->setUserIndex(-(bi + 1));  // negative user index marks a body record
    int flags = b.body->getCollisionFlags();
    if (rb->isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b.body->setActivationState(DISABLE_DEACTIVATION);
    }
    // This is the flag that isTrigger() tests, so the pair filters above treat such a body like a
    // trigger too.
    if (!rb->detectCollisions_ || kids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    // Bullet works out a kinematic body's velocity from how far its motion state moves, so any
    // velocity left over is dropped.
    b.body->setLinearVelocity(rb->isKinematic_ ? btVector3(0, 0, 0) : vel);
    b.body->setAngularVelocity(rb->isKinematic_ ? btVector3(0, 0, 0) : ang);
    b.body->setSleepingThresholds(0.08f, 0.08f);
    int layer = std::clamp(bn->layer(), 0, 31);
    dyn->addRigidBody(b.body.get(), layer, -1);
    b.dirty = false;
    // Must follow addRigidBody, which gives the body the world's gravity and would undo useGravity
    // being off.
    bodyChanged(rb);
    // On the first build both poses start at the node, so interpolation does not sweep the body in
    // from the origin. A rebuild keeps the poses it has.
    if (!had) {
        b.currPos = b.prevPos = bn->transform().position();
        b.currRot = b.prevRot = bn->transform().rotation();
        b.writtenVersion = bn->transform().version();
    }
    // A negative bodyA takes in joints that are not attached yet, since this may be the body they
    // were waiting for.
    for (auto& j : joints)
        if (j.bodyA == bi || j.bodyB == bi || j.bodyA < 0) j.dirty = true;
}

// Hands the component's settings to Bullet without a rebuild. An unregistered body is ignored, and
// its settings are picked up when rebuildBody calls this after creating it.
void PhysicsWorld::bodyChanged(Rigidbody* rb) {
    BodyRecord* b = bodyOf(rb);
    if (!b || !b->body) return;
    btRigidBody* body = b->body.get();
    // The damping matches the drag only for this step length, so a different fixed step would
    // change how fast bodies slow down.
    const float dt = 0.02f;
    body->setDamping(dragToDamping(rb->drag_, dt), dragToDamping(rb->angularDrag_, dt));
    body->setGravity(rb->useGravity_ ? toBt(gravity) : btVector3(0, 0, 0));
    uint32_t c = rb->constraints_;
    // A factor of 0 cancels forces and impulses along that world axis, and 1 lets them through.
    body->setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1,
                                    c & FreezePositionZ ? 0 : 1));
    body->setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1,
                                     c & FreezeRotationZ ? 0 : 1));
    if (rb->ccd_ == CollisionDetectionMode::Continuous) {
        btVector3 mn, mx;
        body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
        btVector3 ext = (mx - mn) * 0.5f;
        // Half extents (1, 0.5, 0.1) give 0.1: sweeping starts once a step covers more than 0.05,
        // with a sphere of radius 0.08. That sphere stays inside the body, so it does not catch on
        // surfaces the body slides along.
        float smallest = std::max(0.02f, float(std::min({ext.x(), ext.y(), ext.z()})));
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        body->setCcdMotionThreshold(0);
    }
    // A sleeping body would not respond to new gravity or released axes until something touched
    // it.
    body->activate(true);
}

// ---- sync and step ----

void PhysicsWorld::restorePoses() {
    for (auto& b : bodies) {
        if (!b.rb || !b.interpolated) continue;
        Transform& t = b.rb->node()->transform();
        // Swaps the drawn pose for the stepped one only if nobody has touched the node since. A
        // node moved by game code keeps its new pose, which the next sync takes as a teleport.
        if (t.version() == b.writtenVersion) {
            t.setPositionAndRotation(b.currPos, b.currRot);
            b.writtenVersion = t.version();
        }
        b.interpolated = false;
    }
}

// Brings node changes into Bullet before a step. The order matters: colliders first, so that
// shapes and child lists are ready, then bodies built from them, then the triggers that ride on
// bodies, and finally joints, which need finished bodies and centres of mass.
void PhysicsWorld::syncFromNodes() {
    pending = false;
    // Colliders: (re)build changed shapes, re-home to their body, follow moved static nodes.
    for (size_t ci = 0; ci < colliders.size(); ++ci) {
        ColliderRecord& r = colliders[ci];
        if (!r.c) continue;
        Rigidbody* rb = r.c->attachedRigidbody();
        // A collider whose rigid body is not registered here counts as static.
        int want = (rb && bodyOf(rb)) ? rb->slot_.index : -1;
        ColliderSnapshot s = snapshotOf(r);
        bool trigger = r.c->isTrigger;
        if (!(s == r.snap) || want != r.body) {
            int oldBody = r.body;
            if (oldBody >= 0) {
                auto& ch = bodies[oldBody].children;
                ch.erase(std::remove(ch.begin(), ch.end(), int(ci)), ch.end());
                // The old compound still points at the shape that buildColliderShape is about to
                // free. Marking the body dirty gets it rebuilt in the body loop below, before
                // Bullet steps again.
                bodies[oldBody].dirty = true;
            }
            removeStandalone(r);
            buildColliderShape(r);
            r.snap = s;
            r.body = want;
            // Solid colliders become children of the body's compound. Triggers, and colliders
            // without a body, get an object of their own; a trigger still records its body in
            // r.body but never joins the children.
            if (want >= 0 && !trigger) {
                bodies[want].children.push_back(int(ci));
                bodies[want].dirty = true;
            } else {
                placeStandalone(r);
            }
        } else if (r.object && r.body < 0 &&
                   r.c->node()->transform().version() != r.writtenVersion) {
            // Only the pose differs, as a new scale would have shown in the snapshot, so the shape
            // is kept. The bounds need an explicit refresh because Bullet does not update sleeping
            // objects.
            r.object->setWorldTransform(nodePose(r.c->node()) * localShapePose(r));
            dyn->updateSingleAabb(r.object.get());
            r.writtenVersion = r.c->node()->transform().version();
        }
    }
    for (size_t bi = 0; bi < bodies.size(); ++bi) {
        BodyRecord& b = bodies[bi];
        if (!b.rb) continue;
        if (b.dirty) rebuildBody(int(bi));
        Transform& t = b.rb->node()->transform();
        if (b.rb->isKinematic_) {
            btTransform target = b.hasKinematicTarget
                                     ? btTransform(toBt(b.targetRot.normalized()),
                                                   toBt(b.targetPos + b.targetRot * b.comLocal))
                                     : bodyTransformFromNode(b);
            // The target goes through the motion state, not straight to the body. Bullet reads it
            // during the step and derives a velocity from the distance, which lets a moving
            // platform push and carry other bodies.
            b.motion->setWorldTransform(target);
            b.hasKinematicTarget = false;
        } else if (t.version() != b.writtenVersion) {
            // Teleported by game code: the body jumps there, keeping its velocity.
            btTransform tr = bodyTransformFromNode(b);
            b.body->setWorldTransform(tr);
            // Bullet keeps the pose in several places, so the world, interpolation and motion
            // state transforms jump together and none continues from the old position.
            b.body->setInterpolationWorldTransform(tr);
            b.motion->setWorldTransform(tr);
            // Setting both poses stops interpolation from drawing the body sliding across the
            // jump.
            b.currPos = b.prevPos = t.position();
            b.currRot = b.prevRot = t.rotation();
            b.writtenVersion = t.version();
            dyn->updateSingleAabb(b.body.get());
            b.body->activate(true);
        }
    }
    // Triggers that ride on a body follow its node.
    for (auto& r : colliders)
        if (r.c && r.object && r.body >= 0) {
            r.object->setWorldTransform(nodePose(r.c->node()) * localShapePose(r));
            dyn->updateSingleAabb(r.object.get());
        }
    for (auto& j : joints)
        if (j.dirty) buildJoint(j);
}

void PhysicsWorld::writeBack(BodyRecord& b) {
    // For a kinematic body the node leads, so its pose is only recorded for interpolation and not
    // overwritten.
    if (b.rb->isKinematic_) {
        b.prevPos = b.currPos;
        b.prevRot = b.currRot;
        b.currPos = b.rb->node()->transform().position();
        b.currRot = b.rb->node()->transform().rotation();
        b.writtenVersion = b.rb->node()->transform().version();
        return;
    }
    btRigidBody* body = b.body.get();
    // Cap the spin like the node engine does.
    btVector3 w = body->getAngularVelocity();
    float maxW = b.rb->maxAngularVelocity_;
    // Scaling the whole vector keeps the axis: a spin of 10 with a limit of 7 is multiplied by
    // 0.7. A limit of zero or less means no cap.
    if (w.length() > maxW && maxW > 0) body->setAngularVelocity(w * (maxW / w.length()));
    const btTransform& tr = body->getWorldTransform();
    Quat q = toMc(tr.getRotation()).normalized();
    // Takes the centre of mass offset off again: a body at (5, 1, 0) with comLocal (0, 1, 0) puts
    // the unrotated node at (5, 0, 0).
    Vec3 pos = toMc(tr.getOrigin()) - q * b.comLocal;
    b.prevPos = b.currPos;
    b.prevRot = b.currRot;
    b.currPos = pos;
    b.currRot = q;
    Transform& t = b.rb->node()->transform();
    t.setPositionAndRotation(pos, q);
    // Remembering the version of our own write is what lets the next sync tell it from a teleport
    // by game code.
    b.writtenVersion = t.version();
}

// Advances Bullet by exactly one step of dt. Zero as the sub-step limit switches off Bullet's own
// time accumulator, so the caller is responsible for a fixed dt. Poses are then written back,
// broken joints flagged and events collected.
void PhysicsWorld::step(float dt) {
    // Dynamic bodies whose forces were set this step must be awake.
    dyn->stepSimulation(dt, 0, dt);
    ++steps;
    // New static colliders settle into the broadphase's fixed tree a few steps after they are
    // added, one insertion at a time; as nothing moves them on, that tree is then rebuilt once
    // so that ray casts walk a balanced one.
    if (staticsPlacedAt >= 0 && steps - staticsPlacedAt > 3) {
        // The cast holds because the constructor creates this very type. With the last static
        // placed at step count 10, the rebuild runs when the count reaches 14.
        static_cast<btDbvtBroadphase*>(broadphase.get())->optimize();
        staticsPlacedAt = -1;
    }
    for (auto& b : bodies)
        if (b.rb && b.body) writeBack(b);
    // Joints that broke.
    for (auto& j : joints)
        if (j.constraint && !j.constraint->isEnabled() && j.j) j.j->broken_ = true;
    collectEvents();
}

// Drawing runs up to one step behind the simulation: alpha 0 shows the previous pose and 1 the
// current one, so positions 1.0 and 1.2 at alpha 0.25 give 1.05.
void PhysicsWorld::interpolate(float alpha) {
    for (auto& b : bodies) {
        if (!b.rb || b.rb->interpolation_ != RigidbodyInterpolation::Interpolate) continue;
        Transform& t = b.rb->node()->transform();
        if (t.version() != b.writtenVersion) continue;  // moved by game code since
        Vec3 p = lerp(b.prevPos, b.currPos, alpha);
        Quat q = Quat::slerp(b.prevRot, b.currRot, alpha);
        t.setPositionAndRotation(p, q);
        // The drawn pose must not look like a teleport, and the flag below has restorePoses put
        // the stepped pose back.
        b.writtenVersion = t.version();
        b.interpolated = true;
    }
}

// ---- joints ----

void PhysicsWorld::buildJoint(JointRecord& jr) {
    // Cleared before the early returns, so a joint without a usable body is not tried at each sync
    // but waits until something marks it dirty again.
    jr.dirty = false;
    if (jr.constraint) {
        dyn->removeConstraint(jr.constraint.get());
        jr.constraint.reset();
    }
    Joint* j = jr.j;
    // The id shows whether the joint still exists, and this has to be checked before j is
    // dereferenced.
    if (!j || !Object::lookup(jr.id)) return;
    Rigidbody* own = j->node()->getComponent<Rigidbody>();
    BodyRecord* a = bodyOf(own);
    if (!a || !a->body) return;
    Rigidbody* other = j->connectedBody.get();
    // Without a connected body, or with one that is not registered, b is null and the joint holds
    // on to a point in the world.
    BodyRecord* b = bodyOf(other);
    jr.bodyA = own->slot_.index;
    jr.bodyB = b ? other->slot_.index : -1;
    const Transform& ta = own->node()->transform();
    Vec3 anchorWorld = ta.transformPoint(j->anchor);
    // The connected anchor is taken from the current poses at each build, in the other node's
    // space or in world space if there is none. The bodies' present offset becomes the joint's
    // rest position.
    if (j->autoConfigureConnectedAnchor)
        j->connectedAnchor =
            b ? other->node()->transform().inverseTransformPoint(anchorWorld) : anchorWorld;
    // Frames in body (centre-of-mass) space.
    btTransform frameA(btQuaternion::getIdentity(),
                       toBt(scale(j->anchor, ta.lossyScale()) - a->comLocal));
    btTransform frameB;
    if (b) {
        const Transform& tb = other->node()->transform();
        // The rotation of the first body as seen from the second. Both frames then point the same
        // way in the world at build time, so the current relative rotation counts as zero.
        Quat rel = tb.rotation().normalized().inverse() * ta.rotation().normalized();
        frameA.setRotation(btQuaternion::getIdentity());
        frameB =
            btTransform(toBt(rel), toBt(scale(j->connectedAnchor, tb.lossyScale()) - b->comLocal));
    } else {
        frameB = btTransform(toBt(ta.rotation().normalized()), toBt(j->connectedAnchor));
    }
    std::unique_ptr<btGeneric6DofSpring2Constraint> c;
    if (b)
        c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, *b->body, frameA, frameB);
    else
        c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->body, frameA);
    if (!b) c->setFrames(frameA, frameB);
    if (auto* s = dynamic_cast<SpringJoint*>(j)) {
        // Linear axes free within [min, max] of the anchor distance, springs pull together.
        float lo = s->minDistance, hi = s->maxDistance;
        for (int ax = 0; ax < 3; ++ax) {
            c->setLimit(ax, -std::max(hi, lo), std::max(hi, lo));
            if (s->spring > 0) {
                c->enableSpring(ax, true);
                c->setStiffness(ax, s->spring);
                c->setDamping(ax, s->damper);
                c->setEquilibriumPoint(ax, 0);
            }
            // In Bullet a lower limit above the upper one leaves the axis free. With both
            // distances at zero only the spring holds the bodies.
            if (hi <= 0 && lo <= 0) c->setLimit(ax, 1, -1);  // free, spring only
        }
        // Axes 0 to 2 are linear and 3 to 5 angular, so a spring joint leaves all rotation free.
        for (int ax = 3; ax < 6; ++ax) c->setLimit(ax, 1, -1);
    } else {
        // Equal limits of zero lock all six axes, which makes any other joint a rigid link.
        for (int ax = 0; ax < 6; ++ax) c->setLimit(ax, 0, 0);
    }
    // Bullet compares an impulse and not a force, so the value is multiplied by the 0.02 s step:
    // 100 N becomes 2 N*s. An infinite force leaves Bullet's default, which never breaks.
    if (std::isfinite(j->breakForce)) c->setBreakingImpulseThreshold(j->breakForce * 0.02f);
    jr.constraint = std::move(c);
    // The second argument switches collisions between the two bodies off, hence the negation. The
    // world stores only the pointer, and the record keeps ownership.
    dyn->addConstraint(jr.constraint.get(), !j->enableCollision);
    // A sleeping body would hang still and ignore the new joint until something else woke it.
    a->body->activate(true);
}

}  // namespace mc
