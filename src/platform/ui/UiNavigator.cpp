// UiNavigator: focus candidates, spatial moves, presses from keys and the back action.
#include "platform/ui/UiNavigator.h"
#include <cmath>
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/Widget.h"

namespace mc {

namespace {

bool keyOrPad(Key k, PadButton b) { return Input::getKeyDown(k) || Input::padButtonDown(b); }

const Canvas* canvasOf(const UiTree::Entry& e) { return e.frame.canvas; }

}  // namespace

// Drops everything that refers to nodes of the old tree. Back handlers stay registered, and ids go
// on counting.
void UiNavigator::reset() {
    focus_.reset();
    visible_ = false;
    candidates_.clear();
    scope_ = nullptr;
}

// Handlers form a stack: back() calls the newest. The returned id removes one from any position,
// and ids are not reused, so a late removal cannot hit another handler.
int UiNavigator::pushBackHandler(std::function<void()> fn) {
    backHandlers_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void UiNavigator::removeBackHandler(int id) {
    std::erase_if(backHandlers_, [id](const auto& h) { return h.first == id; });
}

void UiNavigator::setFocus(Node* n, bool visible) {
    focus_ = n;
    // Clearing the focus also hides the highlight, whatever visible says.
    visible_ = visible && n;
}

Node* UiNavigator::focused() const { return focus_.get(); }
bool UiNavigator::focusVisible() const { return visible_ && focus_.get(); }

void UiNavigator::gather(const UiTree& tree) {
    candidates_.clear();
    scope_ = nullptr;
    const auto& es = tree.entries();
    // The topmost navigation scope that holds something to focus wins; else the topmost canvas.
    const Canvas* topCanvas = nullptr;
    // Later entries lie on top, so the walk goes backwards. The test before the decrement keeps
    // the unsigned index from wrapping, also for an empty tree.
    for (size_t i = es.size(); i-- > 0;) {
        const auto& e = es[i];
        if (!e.hittable || !canvasOf(e) || !canvasOf(e)->navigation) continue;
        Selectable* s = e.node->getComponent<Selectable>();
        if (!s || !s->navigable || !s->isInteractable()) continue;
        if (!topCanvas) topCanvas = canvasOf(e);
        // The walk starts at the widget itself and goes up, so the innermost scope wins when
        // scopes are nested.
        for (Node* n = e.node; n && !scope_; n = n->parent())
            if (Widget* w = n->getComponent<Widget>(); w && w->navigationScope) scope_ = n;
        if (scope_) break;
    }
    for (const auto& e : es) {
        if (!e.hittable || canvasOf(e) != topCanvas || !topCanvas) continue;
        if (scope_ && e.node != scope_ && !e.node->isChildOf(scope_)) continue;
        Selectable* s = e.node->getComponent<Selectable>();
        if (!s || !s->navigable || !s->isInteractable()) continue;
        // Centres are kept in screen space, so widgets under different scales and rotations can be
        // compared by distance.
        candidates_.push_back({e.node, e.frame.toScreen.apply(e.frame.localCorner(0.5f, 0.5f))});
    }
}

void UiNavigator::process(const UiTree& tree, bool pointerUsed) {
    // Pointer use hides the highlight but keeps the focus, so keys continue from the same widget.
    if (pointerUsed) visible_ = false;
    bool up = keyOrPad(Key::Up, PadButton::DpadUp), down = keyOrPad(Key::Down, PadButton::DpadDown);
    bool left = keyOrPad(Key::Left, PadButton::DpadLeft),
         right = keyOrPad(Key::Right, PadButton::DpadRight);
    bool enter = keyOrPad(Key::Return, PadButton::A);
    bool esc = keyOrPad(Key::Escape, PadButton::B);
    // Handled before the early return, because going back needs no candidates.
    if (esc) back(tree);
    if (!(up || down || left || right || enter)) return;
    // Gathered afresh on each key press, so move() and press() see the current tree. Frames
    // without a key skip the work.
    gather(tree);
    // Screen y grows downwards, so up is -1. Enter comes last and presses the widget that a move
    // in the same frame has just reached.
    if (up) move({0, -1});
    if (down) move({0, 1});
    if (left) move({-1, 0});
    if (right) move({1, 0});
    if (enter) press();
}

void UiNavigator::move(Vec2 dir) {
    Node* cur = focus_.get();
    const Candidate* from = nullptr;
    for (const auto& c : candidates_)
        if (c.node == cur) from = &c;
    if (!from) {
        // First key press (or the focus left the scope): the top-left candidate.
        const Candidate* best = nullptr;
        // Height decides, and 100 pixels to the right count as one pixel down: a centre at (100,
        // 102) scores 103 and beats (500, 100) with 105. Without candidates the focus is cleared.
        for (const auto& c : candidates_)
            if (!best || c.centre.y + c.centre.x * 0.01f < best->centre.y + best->centre.x * 0.01f)
                best = &c;
        setFocus(best ? best->node : nullptr);
        return;
    }
    visible_ = true;
    // A slider uses the arrows along its own axis to change its value; only the arrows across it
    // move the focus away.
    if (dir.y == 0)
        if (Slider* s = cur->getComponent<Slider>(); s && !s->vertical)
            return s->step(dir.x > 0 ? 1 : -1);
    if (dir.x == 0)
        if (Slider* s = cur->getComponent<Slider>(); s && s->vertical)
            return s->step(dir.y < 0 ? 1 : -1);
    const Candidate* best = nullptr;
    float bestScore = 0;
    for (const auto& c : candidates_) {
        if (c.node == cur) continue;
        Vec2 d = c.centre - from->centre;
        float along = d.x * dir.x + d.y * dir.y;
        // Skips widgets behind the current one or level with it to within a pixel.
        if (along <= 1) continue;
        float across = std::fabs(d.x * dir.y - d.y * dir.x);
        // Sideways distance costs double, so a widget straight ahead is preferred. Moving right,
        // one at (100, 0) scores 100 and beats a nearer one at (60, 30), which scores 60 + 30 * 2
        // = 120.
        float score = along + across * 2;
        if (!best || score < bestScore) best = &c, bestScore = score;
    }
    // With nothing in that direction the focus stays where it is.
    if (best) setFocus(best->node);
}

void UiNavigator::press() {
    Node* n = focus_.get();
    bool inScope = false;
    // The focus may have been hidden, disabled or covered by a dialog's scope since it was set;
    // only a current candidate may be pressed.
    for (const auto& c : candidates_) inScope = inScope || c.node == n;
    if (!n || !inScope || UiPointerRouter::refusesPress(n)) return;
    visible_ = true;
    Widget* w = n->getComponent<Widget>();
    Vec2 at = w ? w->screenCenter() : Vec2{};
    // Stands in for a real pointer at the widget's centre. Press, release and click then follow in
    // the order of a tap, so widgets need no separate path for keys.
    PointerData p{-1, at, at, {}, true};
    UiPointerRouter::sendPress(n, true, p);
    UiPointerRouter::sendPress(n, false, p);
    UiPointerRouter::sendClick(n, p);
}

bool UiNavigator::back(const UiTree& tree) {
    // Only the newest handler runs, and it uses up the action whatever it does; back buttons are
    // reached only when no handler is registered.
    if (!backHandlers_.empty()) {
        auto fn = backHandlers_.back().second;  // a copy: the handler may remove itself
        fn();
        return true;
    }
    // The topmost shown back button (in the topmost canvas that has one).
    const auto& es = tree.entries();
    for (size_t i = es.size(); i-- > 0;) {
        const auto& e = es[i];
        // Unlike gather(), this looks at all canvases, including those with navigation turned off.
        Button* b = e.hittable ? e.node->getComponent<Button>() : nullptr;
        if (!b || !b->backButton || !b->isInteractable()) continue;
        return b->click();
    }
    return false;
}

void UiNavigator::drawFocus() const {
    Node* n = focus_.get();
    if (!visible_ || !n || !n->activeInHierarchy()) return;
    Widget* w = n->getComponent<Widget>();
    Rect r;
    if (!w || !w->screenRect(r)) return;
    float t = focusWidth;
    // Four strips lie just outside the rectangle. The top and bottom ones include the corners and
    // the side ones don't, so a translucent colour is not drawn twice there. For a 100 by 40
    // widget and width 3 they are 106 by 3 and 3 by 40.
    Draw2D::quad({r.x - t, r.y - t, r.w + 2 * t, t}, focusColor);
    Draw2D::quad({r.x - t, r.y + r.h, r.w + 2 * t, t}, focusColor);
    Draw2D::quad({r.x - t, r.y, t, r.h}, focusColor);
    Draw2D::quad({r.x + r.w, r.y, t, r.h}, focusColor);
}

}  // namespace mc
