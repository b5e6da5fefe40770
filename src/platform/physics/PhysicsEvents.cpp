// Trigger and contact events: after each step the contact manifolds are grouped by owner (a
// body, or a static collider), compared with the previous step's pairs, and queued as enter,
// stay and exit events; they are dispatched after the step to the components of the nodes.
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

namespace {

// Turns Bullet's contact manifolds into enter, stay and exit callbacks in two phases.
// collectEvents runs after a step: it maps each touching manifold to two colliders, looks the pair
// up in pairs_, which holds the pairs touching at the previous step, and queues the result in
// events_. dispatchEvents later empties that queue and calls the components on both sides. Events
// carry object ids instead of pointers, because a callback may destroy a collider that a later
// event names. Contact data is stored once, from side A, and mirrored for side B on delivery.
uint64_t keyOf(ObjectId id) { return (uint64_t(id.index) << 32) | id.generation; }

}  // namespace

// The sign of the user index tells what the object stands for. Zero and up is a slot in colliders;
// a negative value is a body, numbered -ui - 1, so -1 is body 0 and -3 is body 2. For a body,
// childIndex picks the collider, and an index outside the child list falls back to the first
// child.
Collider* PhysicsWorld::colliderFromObject(const btCollisionObject* o, int childIndex) const {
    int ui = o->getUserIndex();
    if (ui >= 0) return ui < int(colliders.size()) ? colliders[ui].c : nullptr;
    int bi = -ui - 1;
    if (bi >= int(bodies.size())) return nullptr;
    const auto& ch = bodies[bi].children;
    if (ch.empty()) return nullptr;
    if (childIndex >= 0 && childIndex < int(ch.size())) return colliders[ch[childIndex]].c;
    return colliders[ch[0]].c;
}

// Owner of a collider for pairing: its body's id, else its own.
static ObjectId ownerId(const Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->id() : c->id();
}

void PhysicsWorld::collectEvents() {
    // Masked to 31 bits so that the tag stays a non-negative int however long the world runs.
    const int stepTag = int(steps & 0x7fffffff);
    int nm = dispatcher->getNumManifolds();
    for (int i = 0; i < nm; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        // Bullet keeps a manifold while two bounding boxes overlap, so one without points is not a
        // touch.
        if (np == 0) continue;
        const btCollisionObject* oa = m->getBody0();
        const btCollisionObject* ob = m->getBody1();
        bool trig = isTriggerObject(oa) || isTriggerObject(ob);
        // Deepest point decides whether the pair touches.
        int best = -1;
        // Triggers need real overlap, while contacts count up to a gap of 0.01. With distances
        // 0.02, 0.004 and -0.01 the first is passed over and the last wins; a lone point at 0.005
        // touches as a contact but not as a trigger.
        float bestDist = trig ? 0.0f : 0.01f;
        for (int p = 0; p < np; ++p)
            if (m->getContactPoint(p).getDistance() <= bestDist) {
                bestDist = m->getContactPoint(p).getDistance();
                best = p;
            }
        if (best < 0) continue;
        const btManifoldPoint& bp = m->getContactPoint(best);
        Collider* ca = colliderFromObject(oa, bp.m_index0);
        Collider* cb = colliderFromObject(ob, bp.m_index1);
        if (!ca || !cb || ca == cb) continue;
        Rigidbody* ra = ca->attachedRigidbody();
        Rigidbody* rbb = cb->attachedRigidbody();
        // The null test matters: two colliders without a body would otherwise compare as the same
        // body.
        if (ra && ra == rbb) continue;  // parts of the same body
        std::pair<uint64_t, uint64_t> key;
        ObjectId sideA, sideB;
        if (trig) {
            // Trigger volume first; the other side is paired by its owner.
            if (!ca->isTrigger) std::swap(ca, cb), std::swap(ra, rbb);
            if (!ra && !rbb && !cb->isTrigger) continue;  // static vs static: never
            // The trigger is keyed by its own id and the visitor by its owner, so a body with
            // three colliders inside one volume makes a single pair, while two volumes on one node
            // stay separate.
            key = {keyOf(ca->id()), keyOf(ownerId(cb))};
            sideA = ca->id();
            sideB = cb->id();
        } else {
            ObjectId a = ownerId(ca), b = ownerId(cb);
            // Ordering by key makes the pair independent of the order in which Bullet lists the
            // objects: owners 7 and 3 give (3, 7) either way. Colliders and bodies are swapped
            // along, so ca and ra keep describing side A.
            if (keyOf(a) > keyOf(b)) std::swap(a, b), std::swap(ca, cb), std::swap(ra, rbb);
            key = {keyOf(a), keyOf(b)};
            sideA = ca->id();
            sideB = cb->id();
        }
        // An entry left from the previous step means the pair was already touching; a new one
        // makes this an enter event.
        auto [it, fresh] = pairs_.try_emplace(key);
        PairState& ps = it->second;
        // Another manifold of the same pair in this step, for example a second collider of the
        // same body. A trigger needs no more than its one event; a contact adds its points to the
        // event already queued.
        if (ps.seenStep == stepTag) {
            if (!trig) {  // add this manifold's points to the queued event of the pair
                for (auto& e : events_)
                    if (e.kind != PhysicsEvent::TriggerEnter && e.colliderA == ps.a &&
                        e.colliderB == ps.b) {
                        for (int p = 0; p < np && e.data.contactCount < Collision::kMaxContacts;
                             ++p) {
                            const btManifoldPoint& cp = m->getContactPoint(p);
                            // Bullet's normal points from its object B to its object A. If object
                            // A is not our side A, the normal is negated so that it still points
                            // towards side A.
                            bool flip = colliderFromObject(oa, cp.m_index0) != ca;
                            ContactPoint& out = e.data.contacts[e.data.contactCount++];
                            out.point =
                                toMc(flip ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB());
                            out.normal = toMc(flip ? -cp.m_normalWorldOnB : cp.m_normalWorldOnB);
                            out.separation = float(cp.getDistance());
                            e.data.impulse += out.normal * float(cp.getAppliedImpulse());
                        }
                        break;
                    }
            }
            continue;
        }
        ps.seenStep = stepTag;
        ps.trigger = trig;
        // The two colliders are fixed when the pair begins, so stay and exit name the same ones as
        // enter even if other children of the bodies touch later.
        if (fresh) {
            ps.a = sideA;
            ps.b = sideB;
        }
        PhysicsEvent ev;
        ev.kind = trig ? (fresh ? PhysicsEvent::TriggerEnter : PhysicsEvent::TriggerStay)
                       : (fresh ? PhysicsEvent::ContactEnter : PhysicsEvent::ContactStay);
        ev.colliderA = ps.a;
        ev.colliderB = ps.b;
        if (!trig) {
            // Contact data from A's side: B's body half of the manifold normal points B -> A.
            bool flip = oa != (ra ? static_cast<const btCollisionObject*>(btBodyOf(ra))
                                  : colliderOf(ca)->object.get());
            Vec3 relV{};
            Vec3 pointWorld = toMc(bp.getPositionWorldOnB());
            // A side without a body counts as standing still: with A at 5 and B at 2 along x the
            // result is 3, and against a static B it is 5.
            if (ra) relV += ra->getPointVelocity(pointWorld);
            if (rbb) relV -= rbb->getPointVelocity(pointWorld);
            ev.data.relativeVelocity = relV;
            for (int p = 0; p < np && ev.data.contactCount < Collision::kMaxContacts; ++p) {
                const btManifoldPoint& cp = m->getContactPoint(p);
                ContactPoint& out = ev.data.contacts[ev.data.contactCount++];
                out.point = toMc(cp.getPositionWorldOnB());
                out.normal = toMc(flip ? -cp.m_normalWorldOnB : cp.m_normalWorldOnB);
                out.separation = float(cp.getDistance());
                ev.data.impulse += out.normal * float(cp.getAppliedImpulse());
            }
        }
        events_.push_back(ev);
    }
    // Pairs not seen this step end.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenStep != stepTag) {
            // An exit event has no manifold behind it, so its contact count, velocity and impulse
            // stay at zero. Erasing the entry makes the next touch an enter again.
            PhysicsEvent ev;
            ev.kind = it->second.trigger ? PhysicsEvent::TriggerExit : PhysicsEvent::ContactExit;
            ev.colliderA = it->second.a;
            ev.colliderB = it->second.b;
            events_.push_back(ev);
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
}

bool PhysicsWorld::isTriggerObject(const btCollisionObject* o) {
    return o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE &&
           o->getUserIndex() >= 0;
}

namespace {

// Components of the node that receives an event: the body's node for a collider on a body.
Node* receiverOf(Collider* c) {
    Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->node() : c->node();
}

template <class F>
void deliver(Node* n, F&& fn) {
    if (!n || !n->activeInHierarchy()) return;
    // Copy: callbacks may add components.
    std::vector<ObjectId> ids;
    // Ids are looked up again right before each call, so a component destroyed or disabled by an
    // earlier callback is skipped, and one added meanwhile does not get this event.
    for (auto& c : n->components()) ids.push_back(c->id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::lookup(id));
        if (c && c->enabled() && !c->destroyRequested()) fn(*c);
    }
}

Collision fromSide(const Collision& d, Collider* self, Collider* other, bool flip) {
    Collision c = d;
    c.collider = other;
    c.thisCollider = self;
    c.rigidbody = other->attachedRigidbody();
    c.node = other->node();
    // Side B sees the same contact reversed: a normal of (0, 1, 0) for A becomes (0, -1, 0), as do
    // velocity and impulse. Points and separations are the same from both sides.
    if (flip) {
        c.relativeVelocity = -d.relativeVelocity;
        c.impulse = -d.impulse;
        for (int i = 0; i < c.contactCount; ++i) c.contacts[i].normal = -c.contacts[i].normal;
    }
    for (int i = 0; i < c.contactCount; ++i) {
        c.contacts[i].thisCollider = self;
        c.contacts[i].otherCollider = other;
    }
    return c;
}

}  // namespace

void PhysicsWorld::dispatchEvents() {
    // Swapping first keeps the loop valid if a callback leads to new events, since those go into
    // events_ and not into the list being walked.
    dispatching_.swap(events_);
    events_.clear();
    for (const PhysicsEvent& e : dispatching_) {
        auto* a = static_cast<Collider*>(Object::lookup(e.colliderA));
        auto* b = static_cast<Collider*>(Object::lookup(e.colliderB));
        if (!a || !b) continue;  // destroyed: nothing
        bool exitKind = e.kind == PhysicsEvent::TriggerExit || e.kind == PhysicsEvent::ContactExit;
        // Exit events pass even with a disabled collider, because disabling one is a way for a
        // pair to end.
        if (!exitKind && (!a->isActiveAndEnabled() || !b->isActiveAndEnabled())) continue;
        // Relies on the trigger kinds coming before the contact kinds in the enum. A trigger
        // reports to its own node even when it sits on a body; the other side, and both sides of a
        // contact, report to the body's node.
        Node* na = e.kind <= PhysicsEvent::TriggerExit ? a->node() : receiverOf(a);
        Node* nb = receiverOf(b);
        switch (e.kind) {
            case PhysicsEvent::TriggerEnter:
                deliver(na, [&](Component& c) { c.onTriggerEnter(*b); });
                deliver(nb, [&](Component& c) { c.onTriggerEnter(*a); });
                break;
            case PhysicsEvent::TriggerStay:
                deliver(na, [&](Component& c) { c.onTriggerStay(*b); });
                deliver(nb, [&](Component& c) { c.onTriggerStay(*a); });
                break;
            case PhysicsEvent::TriggerExit:
                deliver(na, [&](Component& c) { c.onTriggerExit(*b); });
                deliver(nb, [&](Component& c) { c.onTriggerExit(*a); });
                break;
            case PhysicsEvent::ContactEnter:
            case PhysicsEvent::ContactStay:
            case PhysicsEvent::ContactExit: {
                Collision ca = fromSide(e.data, a, b, false);
                Collision cb = fromSide(e.data, b, a, true);
                auto call = [&](Component& c, const Collision& col) {
                    if (e.kind == PhysicsEvent::ContactEnter)
                        c.onCollisionEnter(col);
                    else if (e.kind == PhysicsEvent::ContactStay)
                        c.onCollisionStay(col);
                    else
                        c.onCollisionExit(col);
                };
                deliver(na, [&](Component& c) { call(c, ca); });
                deliver(nb, [&](Component& c) { call(c, cb); });
                break;
            }
        }
    }
    dispatching_.clear();
}

}  // namespace mc
