// instantiate() and destroy(): copying node trees (components via clone, handles remapped) and
// requesting deferred destruction.
#include "platform/core/NodeCopier.h"
#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"

namespace mc {

// Copies node trees in two passes and requests destruction. The first pass builds nodes and cloned
// components depth first and records in map_ which copy's id stands for which original id. The
// second rewrites the handles in the clones, and must wait for the whole tree because a component
// may refer to a node copied after it. Placement and activation follow, inside one Lifecycle
// batch. Both destroy overloads end in Lifecycle::requestDestroy, at once or from a Scheduler
// callback.
Node* NodeCopier::copy(const Node* original, Node* parent) { return copyNode(original, parent); }

Node* NodeCopier::copyNode(const Node* src, Node* parent) {
    Node* n = new Node(src->name_);
    n->tag_ = src->tag_;
    n->layer_ = src->layer_;
    n->activeSelf_ = src->activeSelf_;
    // The flag comes from the new parent and not from the source, so a template copied without a
    // parent becomes an ordinary node.
    n->isTemplate_ = parent ? parent->isTemplate_ : false;
    n->transform_.setLocalPosition(src->transform_.localPosition());
    n->transform_.setLocalRotation(src->transform_.localRotation());
    n->transform_.setLocalScale(src->transform_.localScale());
    if (parent) {
        n->parent_ = parent;
        parent->children_.push_back(n);
    } else {
        World::addRoot(n);
    }
    // Node and component ids can share this map without clashing because both come from the one
    // object table.
    map_[key(src->id())] = n->id();
    for (auto& c : src->components_) {
        // A handle to a component skipped here finds no entry in map_ and keeps naming the
        // original.
        if (c->destroyRequested()) continue;
        std::unique_ptr<Component> cc = c->clone();
        cc->node_ = n;
        cc->serial_ = Lifecycle::nextSerial();
        map_[key(c->id())] = cc->id();
        copies_.push_back(cc.get());
        n->components_.push_back(std::move(cc));
    }
    for (Node* child : src->children_)
        if (!child->destroyRequested()) copyNode(child, n);
    return n;
}

void NodeCopier::remapHandles() {
    struct Remap final : HandleVisitor {
        const std::unordered_map<uint64_t, ObjectId>* map;
        void visit(ObjectId& id) override {
            auto it = map->find((uint64_t(id.index) << 32) | id.generation);
            if (it != map->end()) id = it->second;
        }
    } v;
    v.map = &map_;
    for (Component* c : copies_) c->visitHandles(v);
}

namespace {
Node* instantiateImpl(const Node* original, Node* parent, const Vec3* pos, const Quat* rot) {
    if (!original) return nullptr;
    Lifecycle::beginBatch();
    NodeCopier copier;
    Node* copy = copier.copy(original, parent);
    copier.remapHandles();
    Transform& t = copy->transform();
    if (pos) {
        t.setPosition(*pos);
        t.setRotation(*rot);
    } else if (!parent && original->parent()) {
        // A copy of a scene child, made as a root, keeps the original's world placement.
        t.setLocalPosition(original->transform().position());
        // A root's local values are its world values: a child at local x 2 under an unrotated,
        // unscaled parent at x 10 gives a root at x 12.
        t.setLocalRotation(original->transform().rotation());
        t.setLocalScale(original->transform().lossyScale());
    }
    // Comes after remapping and placement so that activation sees the finished copy. A copy under
    // an inactive parent is not activated here, even if its own flag is on.
    if (copy->activeInHierarchy()) Lifecycle::nodeActivated(copy);
    Lifecycle::endBatch();
    return copy;
}
}  // namespace

Node* instantiate(const Node* original, Node* parent) {
    return instantiateImpl(original, parent, nullptr, nullptr);
}

Node* instantiate(const Node* original, Vec3 pos, Quat rot, Node* parent) {
    return instantiateImpl(original, parent, &pos, &rot);
}

void destroy(Node* node, float delaySeconds) {
    if (!node) return;
    if (node->isTemplate()) {
        Log::info("destroy refused: \"" + node->name() + "\" is a template");
        return;
    }
    if (delaySeconds > 0) {
        // The node may be destroyed during the delay, so the callback holds a handle and does
        // nothing if it no longer resolves.
        Handle<Node> h(node);
        Scheduler::invoke(
            nullptr,
            [h] {
                if (Node* n = h.get()) Lifecycle::requestDestroy(n);
            },
            delaySeconds, false);
        return;
    }
    Lifecycle::requestDestroy(node);
}

void destroy(Component* component, float delaySeconds) {
    if (!component || !component->node() || component->node()->isTemplate()) return;
    if (delaySeconds > 0) {
        Handle<Component> h(component);
        Scheduler::invoke(
            nullptr,
            [h] {
                if (Component* c = h.get()) Lifecycle::requestDestroy(c);
            },
            delaySeconds, false);
        return;
    }
    Lifecycle::requestDestroy(component);
}

}  // namespace mc
