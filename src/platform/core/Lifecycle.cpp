// Component lifecycle: activation (awake, onEnable), starts, per-phase ordered lists,
// deactivation and deferred destruction.
#include "platform/core/Lifecycle.h"
#include <algorithm>
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/Node.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"

namespace mc {

namespace {
// Sort key of a phase list: run order first, then age. The pointer takes no part, so an entry
// whose c was cleared still sorts correctly.
struct Entry {
    int order;
    uint64_t serial;
    Component* c;
    bool operator<(const Entry& o) const {
        return order != o.order ? order < o.order : serial < o.serial;
    }
};

// One phase's components, kept sorted. items is the lasting list and scratch the copy being
// walked, so callbacks can add or remove components during a phase.
struct PhaseList {
    std::vector<Entry> items;
    std::vector<Component*> scratch;
    bool holes = false;

    void insert(int order, Component* c) {
        Entry e{order, c->creationSerial(), c};
        items.insert(std::upper_bound(items.begin(), items.end(), e), e);
    }
    void remove(int order, Component* c) {
        Entry key{order, c->creationSerial(), c};
        auto it = std::lower_bound(items.begin(), items.end(), key);
        for (; it != items.end() && it->order == key.order && it->serial == key.serial; ++it)
            if (it->c == c) {
                // Only blanks the entry, keeping its key so binary search still works. The next
                // snapshot() sweeps all blanks at once, which spares a shift of the list per
                // removed component.
                it->c = nullptr;
                holes = true;
            }
    }
    // Snapshot for one phase: components added during the phase wait for the next one.
    std::vector<Component*>& snapshot() {
        if (holes) {
            items.erase(
                std::remove_if(items.begin(), items.end(), [](const Entry& e) { return !e.c; }),
                items.end());
            holes = false;
        }
        scratch.clear();
        for (auto& e : items) scratch.push_back(e.c);
        return scratch;
    }
};

// The destroy queues hold ids rather than pointers, because a queued object may already be freed
// by another path when the queue is flushed. The component lists hold raw pointers and depend on
// componentGone to blank them.
struct State {
    int batchDepth = 0;
    std::vector<Component*> deferred;
    PhaseList fixed, update, late;
    std::vector<Component*> pendingStarts;
    std::vector<Component*> startScratch;
    std::vector<ObjectId> destroyNodes;
    std::vector<ObjectId> destroyComponents;
    uint64_t serial = 0;
};
State& st() {
    static State& s = *new State;  // lives for the program (assets may free nodes at exit)
    return s;
}

bool byOrder(const Component* a, const Component* b) {
    int oa = a->runOrder(), ob = b->runOrder();
    return oa != ob ? oa < ob : a->creationSerial() < b->creationSerial();
}

// Parents come before their children, and n comes first whatever its own active flag says. With
// activeOnly, an inactive child is skipped along with everything below it.
void collect(Node* n, bool activeOnly, std::vector<Node*>& out) {
    out.push_back(n);
    for (Node* c : n->children())
        if (!activeOnly || c->activeSelf()) collect(c, activeOnly, out);
}

// Blanks instead of erasing, so a loop walking the list by index keeps its position.
void nullOut(std::vector<Component*>& v, const Component* c) {
    for (auto& p : v)
        if (p == c) p = nullptr;
}
}  // namespace

void Lifecycle::beginBatch() { ++st().batchDepth; }

uint64_t Lifecycle::nextSerial() { return ++st().serial; }

void Lifecycle::endBatch() {
    State& s = st();
    // Batches nest: only the outermost end activates what was gathered. An end without a begin is
    // ignored.
    if (s.batchDepth == 0 || --s.batchDepth > 0) return;
    std::vector<Component*> list;
    // Taking the list first lets callbacks open new batches that fill an empty one.
    list.swap(s.deferred);
    activate(std::move(list));
}

// Runs the creation steps, then onEnable, of a set of components in (runOrder, creation) order.
void Lifecycle::activate(std::vector<Component*> list) {
    // Blanks come from components freed while they waited. Sorting then puts repeats side by side,
    // so unique() drops a component queued twice in one batch, for example by attached() and
    // nodeActivated().
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    std::stable_sort(list.begin(), list.end(), byOrder);
    list.erase(std::unique(list.begin(), list.end()), list.end());
    State& s = st();
    // A callback may free a component of the list (only Engine::resetAll does so at once);
    // ids tell a live entry from a freed one.
    std::vector<ObjectId> ids;
    ids.reserve(list.size());
    for (Component* c : list) ids.push_back(c->id());
    auto alive = [&](size_t i) { return Object::lookup(ids[i]) == list[i]; };
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Activity is checked again here because an earlier awake() in this loop may have switched
        // the node off. Such a component is picked up by a later nodeActivated().
        if (!alive(i) || c->awoken_ || !c->node()->activeInHierarchy()) continue;
        // Set before the callback, so an activation triggered from inside awake() cannot run it
        // twice.
        c->awoken_ = true;
        // Order and hooks are frozen here. componentGone() must find the entry under the same key
        // and can no longer ask the derived class.
        c->order_ = c->runOrder();
        c->hooks_ = c->frameHooks();
        unsigned hooks = c->hooks_;
        // The component enters its phase lists before start(); runPhase() passes over it until
        // started_ is set.
        if (hooks & HookFixedUpdate) s.fixed.insert(c->order_, c);
        if (hooks & HookUpdate) s.update.insert(c->order_, c);
        if (hooks & HookLateUpdate) s.late.insert(c->order_, c);
        c->awake();
    }
    // A second pass, so the components of this list have had awake() before the first onEnable()
    // here and may look each other up in it.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!alive(i) || !c->awoken_ || !c->enabled_ || c->enabledCalled_ ||
            !c->node()->activeInHierarchy())
            continue;
        c->enabledCalled_ = true;
        c->onEnable();
        // startQueued_ prevents a second entry when a component is switched off and on again
        // before its start.
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            s.pendingStarts.push_back(c);
        }
    }
}

void Lifecycle::queueOrRun(std::vector<Component*> list) {
    if (list.empty()) return;
    State& s = st();
    if (s.batchDepth > 0) {
        s.deferred.insert(s.deferred.end(), list.begin(), list.end());
        return;
    }
    activate(std::move(list));
}

// Under an inactive node nothing happens yet; nodeActivated() finds the component later because
// awoken_ is still false.
void Lifecycle::attached(Component* c) {
    Node* n = c->node();
    if (n->isTemplate() || !n->activeInHierarchy()) return;
    queueOrRun({c});
}

void Lifecycle::nodeActivated(Node* n) {
    if (n->isTemplate()) return;
    // Everything is gathered before a callback runs, since awake() and onEnable() may change the
    // tree and its component lists.
    std::vector<Node*> nodes;
    collect(n, true, nodes);
    std::vector<Component*> list;
    for (Node* node : nodes)
        for (auto& c : node->components())
            if (!c->awoken_ || (c->enabled_ && !c->enabledCalled_)) list.push_back(c.get());
    queueOrRun(std::move(list));
}

void Lifecycle::nodeDeactivated(Node* n) {
    if (n->isTemplate()) return;
    std::vector<Node*> nodes;
    // Inactive children are left out: their components were disabled when they went inactive.
    collect(n, true, nodes);
    for (Node* node : nodes)
        for (size_t i = 0; i < node->components().size(); ++i) {
            Component* c = node->components()[i].get();
            // Stops scheduled work for each component, including those that are not enabled at the
            // moment.
            Scheduler::stopOwner(c);
            if (c->enabledCalled_) {
                // Cleared before the callback so that nested deactivation cannot call onDisable()
                // twice. awoken_ and started_ stay set, so coming back brings onEnable() without
                // another awake() or start().
                c->enabledCalled_ = false;
                c->onDisable();
            }
        }
}

void Lifecycle::enabledChanged(Component* c) {
    Node* n = c->node();
    if (!n || n->isTemplate()) return;
    if (c->enabled_) {
        // Enabling may wait for the batch, while disabling below acts at once. If a queued
        // component is disabled again, activate() sees enabled_ false and skips its onEnable().
        if (n->activeInHierarchy()) queueOrRun({c});
    } else if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
}

void Lifecycle::componentGone(Component* c) {
    State& s = st();
    if (c->awoken_) {
        unsigned hooks = c->hooks_;  // no virtual calls here: the derived part is gone
        if (hooks & HookFixedUpdate) s.fixed.remove(c->order_, c);
        if (hooks & HookUpdate) s.update.remove(c->order_, c);
        if (hooks & HookLateUpdate) s.late.remove(c->order_, c);
    }
    // Any of these lists may be in the middle of a walk when the component goes, so each is
    // blanked and the loops skip null entries.
    nullOut(s.pendingStarts, c);
    nullOut(s.startScratch, c);
    nullOut(s.deferred, c);
    nullOut(s.fixed.scratch, c);
    nullOut(s.update.scratch, c);
    nullOut(s.late.scratch, c);
}

void Lifecycle::requestDestroy(Node* n) {
    if (!n || n->destroyRequested_) return;
    std::vector<Node*> nodes;
    collect(n, false, nodes);
    // The whole subtree is marked, inactive nodes included, but only the top id is queued. A later
    // request for a descendant returns at the first check.
    for (Node* node : nodes) node->destroyRequested_ = true;
    st().destroyNodes.push_back(n->id());
    // A node asked to go stops at once: its tweens, sequences and delayed calls end here without
    // completions, even when they would still have run later in this frame.
    for (Node* node : nodes) {
        Tween::cancelAll(node);
        for (auto& c : node->components()) Scheduler::stopOwner(c.get());
    }
}

// Scheduled work ends now; onDisable(), onDestroy() and the release itself wait for
// flushDestroyed().
void Lifecycle::requestDestroy(Component* c) {
    if (!c || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    st().destroyComponents.push_back(c->id());
    Scheduler::stopOwner(c);
}

bool Lifecycle::destroyPending() {
    return !st().destroyNodes.empty() || !st().destroyComponents.empty();
}

void Lifecycle::destroyComponentNow(Component* c) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->onDisable();
    }
    Scheduler::stopOwner(c);
    // A component that never had awake() gets no onDestroy() either.
    if (c->awoken_) c->onDestroy();
    Node* n = c->node();
    auto& comps = const_cast<std::vector<std::unique_ptr<Component>>&>(n->components());
    // Looked up only after the callbacks, which may have changed the list. Erasing the entry frees
    // c, so it must not be used afterwards.
    auto it = std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void Lifecycle::destroyNow(Node* n) {
    std::vector<Node*> nodes;
    collect(n, false, nodes);
    for (Node* node : nodes) node->destroyRequested_ = true;
    // Callbacks may free nodes of this subtree, so each pass looks its nodes up again by id
    // instead of trusting the pointers.
    std::vector<ObjectId> ids;
    for (Node* node : nodes) ids.push_back(node->id());
    // Walks components by index, so one added by a callback does not break the loop.
    auto each = [&](auto&& fn) {
        for (ObjectId id : ids)
            if (auto* node = static_cast<Node*>(Object::lookup(id)))
                for (size_t i = 0; i < node->components().size(); ++i)
                    fn(node->components()[i].get());
    };
    // Disabling is a pass of its own, so onDestroy() in the next pass meets a subtree that is
    // already disabled.
    each([](Component* c) {
        Scheduler::stopOwner(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->onDisable();
        }
    });
    each([](Component* c) {
        if (c->awoken_ && !c->destroyRequested_) {
            // Marked first, so a nested destruction of the same node does not repeat onDestroy().
            c->destroyRequested_ = true;
            c->onDestroy();
        }
    });
    // Services hear of a node while it still exists and can be read, after its components have had
    // their callbacks.
    for (ObjectId id : ids)
        if (auto* node = static_cast<Node*>(Object::lookup(id))) {
            Tween::cancelAll(node);
            for (auto& svc : Engine::instance().services()) svc->nodeDestroyed(node);
        }
    // The first id is n itself; a callback may have deleted it already.
    if (Object::lookup(ids.front())) delete n;
}

void Lifecycle::flushDestroyed() {
    State& s = st();
    // Callbacks may request more destruction. The swap sends those requests to fresh queues and
    // the loop repeats until both are empty, so nothing is left for the next frame.
    while (!s.destroyNodes.empty() || !s.destroyComponents.empty()) {
        std::vector<ObjectId> comps, nodes;
        comps.swap(s.destroyComponents);
        nodes.swap(s.destroyNodes);
        // Components go before nodes. If a node later in this round owned one of them, it is
        // already off that node's list.
        for (ObjectId id : comps)
            if (auto* c = static_cast<Component*>(Object::lookup(id))) destroyComponentNow(c);
        for (ObjectId id : nodes)
            if (auto* n = static_cast<Node*>(Object::lookup(id))) destroyNow(n);
    }
}

bool Lifecycle::hasPendingStarts() {
    // Blanked entries do not count, so a queue of freed components reads as empty.
    for (Component* c : st().pendingStarts)
        if (c) return true;
    return false;
}

void Lifecycle::runPendingStarts() {
    State& s = st();
    if (s.pendingStarts.empty()) return;
    s.startScratch.clear();
    // A component disabled again before its start leaves the queue; its next enable queues it.
    for (Component* c : s.pendingStarts) {
        if (!c) continue;
        c->startQueued_ = false;
        if (!c->started_ && c->enabledCalled_) s.startScratch.push_back(c);
    }
    // Cleared before the first start(), so components enabled by a start() queue up for the next
    // call and do not join this round.
    s.pendingStarts.clear();
    std::stable_sort(s.startScratch.begin(), s.startScratch.end(), byOrder);
    for (size_t i = 0; i < s.startScratch.size(); ++i) {
        Component* c = s.startScratch[i];
        // Null when an earlier start() in this loop led to the component being freed.
        if (!c || c->started_) continue;
        if (!c->enabledCalled_)
            continue;  // disabled by an earlier start: queued again when enabled
        if (c->destroyRequested_ || c->node()->destroyRequested_)
            continue;  // goes before it starts
        c->started_ = true;
        c->start();
    }
    s.startScratch.clear();
}

void Lifecycle::runPhase(int phase) {
    State& s = st();
    PhaseList& list = phase == 0 ? s.fixed : (phase == 1 ? s.update : s.late);
    auto& snap = list.snapshot();
    for (size_t i = 0; i < snap.size(); ++i) {
        Component* c = snap[i];
        // Tested at each turn, since an earlier callback in this phase may have disabled or freed
        // a later component. One that is awake but not started waits here too.
        if (!c || !c->started_ || !c->enabledCalled_) continue;
        if (phase == 0)
            c->fixedUpdate();
        else if (phase == 1)
            c->update();
        else
            c->lateUpdate();
    }
}

void Lifecycle::runFixedUpdate() { runPhase(0); }
void Lifecycle::runUpdate() { runPhase(1); }
void Lifecycle::runLateUpdate() { runPhase(2); }

void Lifecycle::reset() {
    State& s = st();
    // The phase lists are left alone, since componentGone() takes entries out as components are
    // freed. The serial keeps counting, so new components still sort after older ones.
    s.batchDepth = 0;
    s.deferred.clear();
    s.pendingStarts.clear();
    s.destroyNodes.clear();
    s.destroyComponents.clear();
}

}  // namespace mc
