// Node: hierarchy, activation, component attachment, named operations and scene-wide finds.
#include "platform/core/Node.h"
#include <algorithm>
#include "platform/core/Component.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace mc {

// Keeps the node tree and the components on it. A node sits in its parent's child list or, without
// a parent, is registered with World; create, setParent and the destructor keep parent_ and those
// lists in step. Changes of active flag or parent compare activeInHierarchy before and after, and
// onActiveChanged passes only real transitions to Lifecycle. Operations reach components by name,
// and the scene-wide finds walk the list built by roots(), so persistent trees are searched last.
Node::Node(std::string name) : name_(std::move(name)) {}

Node* Node::create(std::string name, Node* parent) {
    Node* n = new Node(std::move(name));
    if (parent) {
        // A child takes its parent's template flag, which keeps a tree wholly template or wholly
        // scene; setParent refuses to mix them.
        n->isTemplate_ = parent->isTemplate_;
        n->parent_ = parent;
        parent->children_.push_back(n);
    } else {
        World::addRoot(n);
    }
    return n;
}

Node* Node::createTemplate(std::string name) {
    Node* n = new Node(std::move(name));
    // Set before addRoot, so the node is already marked as a template when World registers it.
    n->isTemplate_ = true;
    World::addRoot(n);
    return n;
}

Node::~Node() {
    if (parent_) {
        auto& sib = parent_->children_;
        auto it = std::find(sib.begin(), sib.end(), this);
        if (it != sib.end()) sib.erase(it);
    } else {
        World::removeRoot(this);
    }
    // Components go before the child nodes are deleted, so their destructors run while the subtree
    // still exists.
    components_.clear();
    // Children still see this node as their parent, so they unlink from an empty list.
    std::vector<Node*> kids;
    kids.swap(children_);
    for (Node* c : kids) delete c;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // Lifecycle hears nothing.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    onActiveChanged(was);
}

void Node::onActiveChanged(bool wasActive) {
    bool now = activeInHierarchy();
    if (wasActive && !now)
        Lifecycle::nodeDeactivated(this);
    else if (!wasActive && now)
        Lifecycle::nodeActivated(this);
}

void Node::setPersistent(bool p) {
    if (isTemplate_) return;
    // The flag lives on the root, so asking for it on a child marks the whole tree.
    root()->persistent_ = p;
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::child(int i) const {
    return i >= 0 && i < static_cast<int>(children_.size()) ? children_[i] : nullptr;
}

int Node::siblingIndex() const {
    const auto& list =
        parent_ ? parent_->children_ : (isTemplate_ ? World::templates() : World::roots());
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Node::setSiblingIndex(int i) {
    auto& list = parent_ ? parent_->children_ : (isTemplate_ ? World::templates() : World::roots());
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped against the list without this node: moving A to 2 in [A, B, C] leaves [B, C], and
    // inserting at 2 gives [B, C, A].
    i = std::clamp(i, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + i, this);
}

void Node::setParent(Node* newParent, bool worldPositionStays) {
    // Counted before the checks, so a refused or unchanged call raises the version too.
    ++hierarchyVersion_;
    if (newParent == parent_) return;
    // isChildOf counts the node itself, so this also stops a node from becoming its own parent;
    // either case would close a loop that the upward walks never leave.
    if (newParent && newParent->isChildOf(this)) {
        Log::info("setParent refused: \"" + newParent->name_ + "\" is below \"" + name_ + "\"");
        return;
    }
    if (newParent && newParent->isTemplate_ != isTemplate_) {
        Log::info("setParent refused: templates and scene nodes do not mix (\"" + name_ + "\")");
        return;
    }
    // World pose and active state depend on the old parent chain, so they are read before
    // unlinking.
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 lossy = transform_.lossyScale();
    bool was = activeInHierarchy();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else {
        World::removeRoot(this);
    }
    parent_ = newParent;
    if (newParent)
        newParent->children_.push_back(this);
    else
        World::addRoot(this);
    transform_.markDirty();
    if (worldPositionStays) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        // The local scale is the old world scale over the new parent's: 2 under a parent of 4
        // becomes 0.5. A zero parent scale leaves the value undivided.
        Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    }
    // Runs last, so Lifecycle sees the node fully linked in its new place.
    onActiveChanged(was);
}

bool Node::isChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

// Matches one segment per level, starting at the children, not at this node. The first child with
// the right name is taken without going back: if two are called A and only the second holds B,
// "A/B" finds nothing. A trailing slash is harmless, as "A/" ends at A.
Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    while (cur && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const Node* next = nullptr;
        for (Node* c : cur->children_)
            if (c->name_ == seg) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

// Depth first, starting with this node and including inactive ones.
Node* Node::findDeep(std::string_view name) const {
    if (name_ == name) return const_cast<Node*>(this);
    for (Node* c : children_)
        if (Node* f = c->findDeep(name)) return f;
    return nullptr;
}

void Node::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->node_ = this;
    // Node, serial and list entry are in place before attached() is told, because creation steps
    // may run from there and look at them.
    raw->serial_ = Lifecycle::nextSerial();
    components_.push_back(std::move(c));
    Lifecycle::attached(raw);
}

const void* Node::typeIdOf(const Component* c) { return c->typeId(); }

bool Node::isDestroyedComponent(const Component* c) { return c->destroyRequested(); }

Component* Node::getComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyRequested() && typeName == c->typeName()) return c.get();
    return nullptr;
}

// Only the first component that knows op runs it; sendMessage reaches all that do.
bool Node::call(std::string_view op, const Args& args) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyRequested()) continue;
        if (const auto* fn = c->operations().find(op)) {
            // The invoker is copied so that the call does not depend on the table entry it came
            // from.
            Operations::Invoker run = *fn;
            run(*c, args);
            return true;
        }
    }
    return false;
}

bool Node::sendMessage(std::string_view op, const Args& args) {
    bool any = false;
    // Handlers may destroy or add components, so ids are gathered first and looked up again before
    // each call. Components added meanwhile do not get this message.
    std::vector<ObjectId> ids;
    for (auto& c : components_) ids.push_back(c->id());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::lookup(id));
        if (!c || c->destroyRequested()) continue;
        if (const auto* fn = c->operations().find(op)) {
            Operations::Invoker run = *fn;
            run(*c, args);
            any = true;
        }
    }
    return any;
}

bool Node::broadcastMessage(std::string_view op, const Args& args) {
    std::vector<ObjectId> nodes;
    nodes.push_back(id());
    for (Node* c : children_)
        c->visit(false, [&](const Node& n) {
            nodes.push_back(n.id());
            return true;
        });
    bool any = false;
    // sendMessage stands left of the ||, so later nodes still get the message after one has
    // handled it. Ids are looked up again, as a handler may have destroyed a node.
    for (ObjectId id : nodes)
        if (auto* n = static_cast<Node*>(Object::lookup(id))) any = n->sendMessage(op, args) || any;
    return any;
}

// Returns a copy, so callers can walk it while World's own list changes. Order is kept within each
// of the two groups.
std::vector<Node*> Node::roots() {
    std::vector<Node*> out;
    const auto& all = World::roots();
    out.reserve(all.size());
    for (Node* n : all)
        if (!n->persistent_) out.push_back(n);
    for (Node* n : all)
        if (n->persistent_) out.push_back(n);
    return out;
}

Node* Node::findByName(std::string_view name) {
    return findMatching([name](const Node& n) { return n.name_ == name; });
}

// The first match active in the hierarchy wins, even in a later root; an inactive match is
// returned only when no root has an active one.
Node* Node::findMatching(const std::function<bool(const Node&)>& match) {
    Node* any = nullptr;
    Node* shown = nullptr;
    for (Node* r : roots()) {
        r->visit(true, [&](const Node& n) {
            if (!match(n)) return true;
            if (!any) any = const_cast<Node*>(&n);
            if (n.activeInHierarchy()) {
                shown = const_cast<Node*>(&n);
                return false;
            }
            return true;
        });
        if (shown) return shown;
    }
    return any;
}

Node* Node::findByPath(std::string_view slashPath) {
    while (!slashPath.empty() && slashPath.front() == '/') slashPath.remove_prefix(1);
    size_t slash = slashPath.find('/');
    std::string_view first = slashPath.substr(0, slash);
    for (Node* r : roots()) {
        if (r->name_ != first) continue;
        if (slash == std::string_view::npos) return r;
        // A failed search moves on to the next root of the same name, so repeated names are
        // handled at the top level.
        if (Node* f = r->find(slashPath.substr(slash + 1))) return f;
    }
    return nullptr;
}

Node* Node::findWithTag(std::string_view tag) {
    Node* found = nullptr;
    for (Node* r : roots()) {
        r->visit(false, [&](const Node& n) {
            if (n.tag_ == tag) found = const_cast<Node*>(&n);
            // Returning false ends the walk at the first match.
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

std::vector<Node*> Node::findAllWithTag(std::string_view tag) {
    std::vector<Node*> out;
    for (Node* r : roots())
        r->visit(false, [&](const Node& n) {
            if (n.tag_ == tag) out.push_back(const_cast<Node*>(&n));
            return true;
        });
    return out;
}

}  // namespace mc
