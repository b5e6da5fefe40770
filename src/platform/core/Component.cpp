// Component basics: enable flag, named-operation tables cached per type, timed sequences and
// delayed calls owned by the component.
#include "platform/core/Component.h"
#include <map>
#include "platform/core/Lifecycle.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"

namespace mc {

// Passes a component's timed work and enable changes on to Scheduler and Lifecycle, with the
// component itself as the owner. A copy takes over only the enabled flag; its node, serial and
// lifecycle flags start at their defaults.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() {
    // The derived parts are already destroyed here, so a sequence left running would reach dead
    // members.
    Scheduler::stopOwner(this);
    Lifecycle::componentGone(this);
}

Transform& Component::transform() const { return node_->transform(); }

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Lifecycle::enabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && node_ && node_->activeInHierarchy();
}

const Operations& Component::operations() const {
    // Allocated once and not freed, so returned references stay valid even during static
    // destruction.
    static auto& tables = *new std::map<std::string, std::unique_ptr<Operations>, std::less<>>;
    const char* type = typeName();
    auto it = tables.find(std::string_view(type));
    if (it != tables.end()) return *it->second;
    auto ops = std::make_unique<Operations>();
    // The first instance asked fills the table for every later one of that type name, so
    // declarations must not depend on instance state.
    const_cast<Component*>(this)->declareOperations(*ops);
    return *tables.emplace(type, std::move(ops)).first->second;
}

CoroutineHandle Component::startCoroutine(Coroutine c) {
    return Scheduler::start(this, std::move(c));
}
void Component::stopCoroutine(CoroutineHandle h) { Scheduler::stop(this, h); }
void Component::stopAllCoroutines() { Scheduler::stopCoroutines(this); }

void Component::invoke(std::function<void()> fn, float delaySeconds, bool realTime) {
    Scheduler::invoke(this, std::move(fn), delaySeconds, realTime);
}
void Component::cancelInvokes() { Scheduler::cancelInvokes(this); }

}  // namespace mc
