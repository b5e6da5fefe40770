// Node: a scene object with a name, tag, layer, active flag, parent and children, a transform
// and components. Nodes are made with Node::create (in the current scene), by copying a template
// (instantiate), or as templates themselves (never updated, read without placing).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace mc {

class Component;

class Node final : public Object {
public:
    // A new node in the current scene (or under parent, in the parent's space).
    static Node* create(std::string name, Node* parent = nullptr);
    // A new template root: lives outside every scene, is never updated or drawn.
    static Node* createTemplate(std::string name);
    ~Node() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    bool isTemplate() const { return isTemplate_; }
    bool persistent() const { return persistent_; }
    // Keeps the node (a root) and its children alive across scene loads.
    void setPersistent(bool p);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Node* parent() const { return parent_; }
    Node* root();
    const std::vector<Node*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* child(int i) const;
    int siblingIndex() const;
    void setSiblingIndex(int i);
    // Re-parents; with worldPositionStays the world placement is kept, else the local one.
    void setParent(Node* newParent, bool worldPositionStays = true);
    // Bumped whenever any node changes parent (caches of "nearest ancestor with X" check it).
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // Also bumped by components whose presence such caches look for (rigid bodies).
    static void touchHierarchy() { ++hierarchyVersion_; }
    bool isChildOf(const Node* ancestor) const;

    // Direct child by name, or a slash path of names ("a/b/c") below this node.
    Node* find(std::string_view path) const;
    // First descendant (depth first, this node included) with the name.
    Node* findDeep(std::string_view name) const;

    // Components.
    template <class T, class... A>
    T* addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get()); t && !isDestroyedComponent(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get()); t && !isDestroyedComponent(c.get()))
                out.push_back(t);
        return out;
    }
    // Depth first, this node first; inactive nodes are skipped unless includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](const Node& n) {
            if (!found) found = n.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](const Node& n) {
            for (T* t : n.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->getComponent<T>()) return t;
        return nullptr;
    }
    Component* getComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Named operations: the first component of this node that has the operation runs it.
    // Returns false (and does nothing) for an unknown name.
    bool call(std::string_view op, const Args& args = {});
    // Every component of this node that has the operation runs it.
    bool sendMessage(std::string_view op, const Args& args = {});
    // Every component of this node and its active descendants that has the operation runs it.
    bool broadcastMessage(std::string_view op, const Args& args = {});

    // Depth-first visit; the callback returns false to stop.
    template <class F>
    bool visit(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeSelf_) return true;
        if (!fn(*this)) return false;
        for (Node* c : children_)
            if (!c->visit(includeInactive, fn)) return false;
        return true;
    }

    // Scene-wide queries (current scene and persistent nodes; templates never match).
    static Node* findByName(std::string_view name);  // first active match, else any
    // The first node, depth first from the roots, that matches and is active in the hierarchy,
    // else the first inactive match, else null.
    static Node* findMatching(const std::function<bool(const Node&)>& match);
    static Node* findByPath(std::string_view slashPath);             // from a root
    static Node* findWithTag(std::string_view tag);                  // first active
    static std::vector<Node*> findAllWithTag(std::string_view tag);  // active only
    static std::vector<Node*> roots();  // scene roots, then persistent roots

    template <class T>
    static T* findObjectOfType() {
        for (Node* r : roots())
            if (T* t = r->getComponentInChildren<T>()) return t;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> findObjectsOfType() {
        std::vector<T*> out;
        for (Node* r : roots())
            for (T* t : r->getComponentsInChildren<T>()) out.push_back(t);
        return out;
    }

private:
    friend class Engine;
    friend class Component;
    friend class Lifecycle;
    friend class World;
    friend class NodeCopier;
    explicit Node(std::string name);
    void attach(std::unique_ptr<Component> c);
    static bool isDestroyedComponent(const Component* c);
    static const void* typeIdOf(const Component* c);
    // The component as a T, or nullptr: an exact-type check for final component types, a
    // dynamic cast for base types.
    template <class T>
    static T* componentAs(Component* c) {
        if constexpr (std::is_final_v<T> &&
                      std::is_same_v<decltype(&T::typeId), const void* (T::*)() const>)
            return typeIdOf(c) == T::staticTypeId() ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    void onActiveChanged(bool wasActive);

    static inline uint64_t hierarchyVersion_ = 1;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool isTemplate_ = false;
    bool persistent_ = false;
    Transform transform_{this};
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Copies a node tree with all its components; handles inside the tree point to the copies.
// The copy is placed at pos/rot (world), under parent when given; it is never a template.
Node* instantiate(const Node* original, Node* parent = nullptr);
Node* instantiate(const Node* original, Vec3 pos, Quat rot, Node* parent = nullptr);
// Requests destruction at the end of the frame (optionally after a delay in game seconds).
void destroy(Node* node, float delaySeconds = 0);
void destroy(Component* component, float delaySeconds = 0);

}  // namespace mc
