// Component: behaviour or data attached to a node. Lifecycle, in the order the engine calls it:
// awake (creation step, once the node is first active), onEnable, start (before the first
// update), update / fixedUpdate / lateUpdate every frame or physics step, trigger and contact
// callbacks (after the physics step), onDisable, onDestroy (end of the frame of destroy()).
// Within one phase components run by runOrder() (lower first), then in creation order.
//
// Declare a component with MC_COMPONENT(TypeName) in the class body; list handle fields with
// MC_HANDLES(a, b, ...); list named operations in declareOperations.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include "platform/core/Color.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Operations.h"
#include "platform/core/Rect.h"
#include "platform/core/Transform.h"

namespace mc {

class Node;
class Collider;
struct Collision;

// Which per-frame hooks a component type overrides (so the engine only calls those).
enum Hook : unsigned { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4 };

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    Node* node() const { return node_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    // Type information (MC_COMPONENT provides these).
    virtual const char* typeName() const = 0;
    // An address unique to the concrete type (cheap exact-type checks in getComponent).
    virtual const void* typeId() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual unsigned frameHooks() const = 0;
    virtual int runOrder() const { return 0; }
    virtual void visitHandles(HandleVisitor&) {}
    // Named operations of this type; called once per type and cached.
    virtual void declareOperations(Operations&) {}
    const Operations& operations() const;

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    // The window lost or regained focus / the app went to or came back from the background.
    virtual void onApplicationFocus(bool) {}
    virtual void onApplicationPause(bool) {}
    virtual void onApplicationQuit() {}

    // Tween channels that apply to components rather than the transform (UI, renderers).
    virtual bool applyAlpha(float) { return false; }
    virtual bool readAlpha(float&) const { return false; }
    virtual bool applyColor(Color) { return false; }
    virtual bool readColor(Color&) const { return false; }
    // Screen rectangle in pixels for widgets (hit tests, automation clicks).
    virtual bool screenRect(Rect&) const { return false; }
    // A label's text and a button's interactable state (automation expectations read these).
    virtual bool readText(std::string&) const { return false; }
    virtual bool readInteractable(bool&) const { return false; }

    // Timed sequences owned by this component; stopped when the node is destroyed or
    // deactivated, or by handle. Disabling the component alone does not stop them.
    CoroutineHandle startCoroutine(Coroutine c);
    void stopCoroutine(CoroutineHandle h);
    void stopAllCoroutines();
    // Plain delayed call in game seconds (or real seconds), cancelled with the component.
    void invoke(std::function<void()> fn, float delaySeconds, bool realTime = false);
    void cancelInvokes();

    bool started() const { return started_; }
    uint64_t creationSerial() const { return serial_; }

private:
    friend class Node;
    friend class Engine;
    friend class Lifecycle;
    friend class NodeCopier;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool startQueued_ = false;  // waiting in the start queue
    uint64_t serial_ = 0;
    unsigned hooks_ = 0;  // frameHooks() and runOrder(), kept from the creation step
    int order_ = 0;
};

template <class T>
constexpr unsigned hooksOf() {
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) h |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
        h |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
        h |= HookLateUpdate;
    return h;
}

}  // namespace mc

#define MC_COMPONENT(T)                                                                            \
public:                                                                                            \
    static constexpr const char* kTypeName = #T;                                                   \
    const char* typeName() const override { return #T; }                                           \
    static const void* staticTypeId() {                                                            \
        static const char id = 0;                                                                  \
        return &id;                                                                                \
    }                                                                                              \
    const void* typeId() const override { return staticTypeId(); }                                 \
    std::unique_ptr<::mc::Component> clone() const override { return std::make_unique<T>(*this); } \
    unsigned frameHooks() const override { return ::mc::hooksOf<T>(); }                            \
                                                                                                   \
private:
