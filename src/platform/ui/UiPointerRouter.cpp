// UiPointerRouter: per-finger press, drag, drag-end and click dispatch with capture.
#include "platform/ui/UiPointerRouter.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace mc {

namespace {

// Calls fn on each enabled handler of the node, in component order; disabled components and ones
// waiting for destruction are skipped. A null node calls nothing, so callers need no check of
// their own.
template <class F>
void forHandlers(Node* n, F&& fn) {
    if (!n) return;
    // Index loop: a handler may add components to its node.
    const auto& comps = n->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->enabled() || c->destroyRequested()) continue;
        if (auto* h = dynamic_cast<UiPointerHandler*>(c)) fn(*h);
    }
}

bool hasHandler(Node* n) {
    bool any = false;
    forHandlers(n, [&](UiPointerHandler&) { any = true; });
    return any;
}

// One willing handler is enough to choose the node; move() and up() then ask each handler again,
// so the unwilling ones beside it get no drags.
bool wantsDrag(Node* n) {
    bool any = false;
    forHandlers(n, [&](UiPointerHandler& h) { any = any || h.wantsUiDrag(); });
    return any;
}

bool live(Node* n) { return n && !n->destroyRequested() && n->activeInHierarchy(); }
// Releases and drag ends still reach a node hidden during the press (no pedal stays held).
bool alive(Node* n) { return n && !n->destroyRequested(); }

}  // namespace

// Climbs from the hit node to the nearest one with an enabled handler, so a press on a plain child
// reaches its parent. The root canvas node is itself checked before the climb stops.
Node* UiPointerRouter::handlerNode(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (hasHandler(n)) return n;
        if (const Canvas* c = n->getComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}

bool UiPointerRouter::refusesPress(const Node* n) {
    for (Selectable* s : n->getComponents<Selectable>())
        if (!s->isInteractable()) return true;
    return false;
}

void UiPointerRouter::sendPress(Node* n, bool down, const PointerData& p) {
    forHandlers(n, [&](UiPointerHandler& h) { h.onUiPress(down, p); });
}

void UiPointerRouter::sendClick(Node* n, const PointerData& p) {
    forHandlers(n, [&](UiPointerHandler& h) { h.onUiClick(p); });
}

// Unlike handlerNode(), this climbs past a node that refuses presses, so a finger that goes down
// on a non-interactable button can still drag an ancestor.
Node* UiPointerRouter::dragNodeFrom(Node* start) {
    for (Node* n = start; n; n = n->parent()) {
        if (wantsDrag(n) && !refusesPress(n)) return n;
        if (const Canvas* c = n->getComponent<Canvas>(); c && c->isRootCanvas()) break;
    }
    return nullptr;
}

// The pointer goes into fingers_, so it holds only until an entry is added or erased.
UiPointerRouter::Finger* UiPointerRouter::find(int id) {
    for (auto& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

// Returns nullptr both for an unknown finger and for one that is captured without a press target.
Node* UiPointerRouter::pressedBy(int fingerId) const {
    for (auto& f : fingers_)
        if (f.id == fingerId) return f.press.get();
    return nullptr;
}

// Forgets the fingers without sending releases or drag ends. Their later moves and ups find no
// entry and are ignored.
void UiPointerRouter::reset() { fingers_.clear(); }

bool UiPointerRouter::process(const std::vector<PointerEvent>& events, const UiTree& tree) {
    bool anyDown = false;
    for (const PointerEvent& e : events) {
        lastPosition_ = e.position;
        Finger* f = find(e.fingerId);
        switch (e.type) {
            case PointerEvent::Down:
                // The old press ends at its own last position, not at the new one. up() erases the
                // entry, so f must not be used after this.
                if (f) up(*f, f->lastPos, tree);  // a lost release: end the old press first
                down(e.fingerId, e.position, tree);
                anyDown = true;
                break;
            case PointerEvent::Move:
                if (f) move(*f, e.position);
                break;
            case PointerEvent::Up:
                if (f) up(*f, e.position, tree);
                break;
        }
    }
    return anyDown;
}

void UiPointerRouter::down(int id, Vec2 pos, const UiTree& tree) {
    Node* hit = tree.hitTest(pos);
    // Also called with false on a miss, so the game gets the finger.
    Input::markCaptured(id, hit != nullptr);
    if (!hit) return;
    Finger f;
    f.id = id;
    f.pressPos = f.lastPos = pos;
    f.drag = dragNodeFrom(hit);
    if (Node* target = handlerNode(hit); target && !refusesPress(target)) {
        f.press = target;
        f.pressDelivered = true;
        // Stored before the handlers run, so pressedBy() already answers for this finger inside
        // onUiPress.
        fingers_.push_back(f);
        sendPress(target, true, {id, pos, pos, {}, false});
        return;
    }
    fingers_.push_back(f);  // a blocking widget, or a refused press: keeps the capture only
}

void UiPointerRouter::move(Finger& f, Vec2 pos) {
    Vec2 delta = pos - f.lastPos;
    f.lastPos = pos;
    if (!f.dragging) {
        // With a threshold of 8, a finger down at x 100 that moves to 105 sends nothing. At 109
        // the drag starts with a delta of 9, not 4.
        if ((pos - f.pressPos).length() < dragThreshold) return;
        f.dragging = true;
        Node* press = f.press.get();
        Node* drag = f.drag.get();
        // This also holds when no drag node was found: moving past the threshold then cancels the
        // click too.
        if (press && drag != press) f.clickable = false;  // an ancestor (scroll strip) takes it
        delta = pos - f.pressPos;  // the first drag carries the whole movement so far
    }
    Node* drag = f.drag.get();
    if (!live(drag)) return;
    PointerData p{f.id, pos, f.pressPos, delta, false};
    forHandlers(drag, [&](UiPointerHandler& h) {
        if (h.wantsUiDrag()) h.onUiDrag(p);
    });
}

void UiPointerRouter::up(Finger& f, Vec2 pos, const UiTree& tree) {
    // f refers to an element of fingers_, which the erase below overwrites or removes, so the rest
    // works on a copy. The handlers may then change the list freely.
    Finger done = f;
    fingers_.erase(fingers_.begin() + (&f - fingers_.data()));
    PointerData p{done.id, pos, done.pressPos, pos - done.lastPos, false};
    Node* press = done.press.get();
    if (done.pressDelivered && alive(press)) sendPress(press, false, p);
    Node* drag = done.drag.get();
    if (done.dragging && alive(drag))
        forHandlers(drag, [&](UiPointerHandler& h) {
            if (h.wantsUiDrag()) h.onUiDragEnd(p);
        });
    // Checked after the release and drag end handlers, because they may have hidden or disabled
    // the node.
    if (!done.pressDelivered || !done.clickable || !live(press) || refusesPress(press)) return;
    Node* over = tree.hitTest(pos);
    if (over && (over == press || over->isChildOf(press))) sendClick(press, p);
}

}  // namespace mc
