// ScrollStrip: dragging, momentum, bounds, arranging items and centring on an item.
#include "platform/ui/ScrollStrip.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Widget.h"

namespace mc {

// Moves the content widget along one axis, with its anchored position serving as the scroll
// position. During a drag, onUiDrag moves the content at once and sums the movement in
// frameDelta_, from which update works out velocity_. On release, onUiDragEnd scales that velocity
// and, when centring on children, picks an item and hands it to centerOn. Otherwise update follows
// one course per frame: approach target_, or run momentum and pull the content back inside the
// range from bounds.
void ScrollStrip::awake() {
    if (Widget* w = node()->getComponent<Widget>()) w->clipChildren = true;
}

Widget* ScrollStrip::contentWidget() const { return content.get(); }

float ScrollStrip::scrollPosition() const {
    Widget* c = contentWidget();
    if (!c) return 0;
    Vec2 p = c->anchoredPosition();
    return vertical ? p.y : p.x;
}

void ScrollStrip::setScrollPosition(float pos) {
    Widget* c = contentWidget();
    if (!c || !std::isfinite(pos)) return;
    Vec2 p = c->anchoredPosition();
    (vertical ? p.y : p.x) = pos;
    c->setAnchoredPosition(p);
}

void ScrollStrip::stopMovement() {
    velocity_ = 0;
    hasTarget_ = false;
}

void ScrollStrip::arrange() {
    Widget* c = contentWidget();
    if (!arrangeItems || !c) return;
    float cursor = padding;
    for (Node* item : c->node()->children()) {
        if (!item->activeSelf()) continue;
        Widget* w = item->getComponent<Widget>();
        if (!w) continue;
        Vec3 s = item->transform().localScale();
        if (vertical) {
            w->setAnchors({0.5f, 1}, {0.5f, 1});
            w->pivot = {0.5f, 1};
            w->setAnchoredPosition({w->anchoredPosition().x, -cursor});
            cursor += w->sizeDelta.y * s.y + spacing;
        } else {
            w->setAnchors({0, 0.5f}, {0, 0.5f});
            w->pivot = {0, 0.5f};
            w->setAnchoredPosition({cursor, w->anchoredPosition().y});
            cursor += w->sizeDelta.x * s.x + spacing;
        }
    }
    // Swaps the spacing left after the last item for end padding. Two items of 100 with spacing 10
    // and padding 5 bring the cursor to 225, giving 220.
    float total = std::max(0.0f, cursor - spacing + padding);
    (vertical ? c->sizeDelta.y : c->sizeDelta.x) = total;
}

float ScrollStrip::offsetFromCenter(const Node* item) const {
    UiFrame strip, it;
    if (!item || !uiFrameOf(node(), strip) || !uiFrameOf(item, it)) return 0;
    Vec2 local;
    // Going through screen space takes in the scales and offsets between item and strip. A result
    // of 0 can also mean that a frame was not available.
    if (!strip.screenToLocal(it.toScreen.apply(it.localCorner(0.5f, 0.5f)), local)) return 0;
    Vec2 centre = strip.localCorner(0.5f, 0.5f);
    return vertical ? local.y - centre.y : local.x - centre.x;
}

bool ScrollStrip::positionFor(const Node* item, float& out) const {
    // Moving the content by d moves every item by d in the strip's space.
    if (!contentWidget() || !item) return false;
    // An item 30 units past the centre at scroll position 100 needs position 70.
    out = scrollPosition() - offsetFromCenter(item);
    return true;
}

bool ScrollStrip::bounds(float& lo, float& hi) const {
    Widget* c = contentWidget();
    if (!c) return false;
    float pos = scrollPosition();
    // The range runs between the positions that centre the outermost items, so the first and last
    // can both reach the middle.
    if (centerOnChild) {
        bool any = false;
        for (Node* item : c->node()->children()) {
            float p;
            if (!item->activeSelf() || !positionFor(item, p)) continue;
            lo = any ? std::min(lo, p) : p;
            hi = any ? std::max(hi, p) : p;
            any = true;
        }
        if (!any) lo = hi = pos;
        return true;
    }
    UiFrame strip;
    if (!uiFrameOf(node(), strip)) return false;
    Affine2 inv;
    if (!strip.toScreen.inverse(inv)) return false;
    // Extent of the content and its items along the axis, in the strip's space.
    float cMin = 1e30f, cMax = -1e30f;
    auto extend = [&](const Node* n) {
        UiFrame f;
        if (!uiFrameOf(n, f)) return;
        for (int i = 0; i < 4; ++i) {
            Vec2 l = inv.apply(
                f.toScreen.apply(f.localCorner(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f)));
            float a = vertical ? l.y : l.x;
            cMin = std::min(cMin, a);
            cMax = std::max(cMax, a);
        }
    };
    extend(c->node());
    for (Node* item : c->node()->children())
        if (item->activeSelf() && item->getComponent<Widget>()) extend(item);
    float vMin = vertical ? strip.rectMin.y : strip.rectMin.x;
    float vMax = vMin + (vertical ? strip.rectSize.y : strip.rectSize.x);
    if (cMax - cMin <= vMax - vMin) {
        // Shorter than the strip: rests at the start (left, or top for vertical strips).
        lo = hi = vertical ? pos + vMax - cMax : pos + vMin - cMin;
    } else {
        // With strip edges 0 and 300 and content from 0 to 1000 at position 0, the range is -700
        // to 0. Adding pos makes the limits independent of where the content is now.
        lo = pos + vMax - cMax;
        hi = pos + vMin - cMin;
    }
    return true;
}

Node* ScrollStrip::nearestTo(float position) const {
    Widget* c = contentWidget();
    if (!c) return nullptr;
    Node* best = nullptr;
    float bestD = 0;
    for (Node* item : c->node()->children()) {
        float p;
        if (!item->activeSelf() || !positionFor(item, p)) continue;
        float d = std::fabs(p - position);
        if (!best || d < bestD) best = item, bestD = d;
    }
    return best;
}

Node* ScrollStrip::nearestChild() const { return nearestTo(scrollPosition()); }

void ScrollStrip::setCentered(Node* item) {
    centered_ = item;
    if (!onCenter.empty()) onCenter.invoke(node(), {Value(item ? item->name() : std::string())});
    for (size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i)
        listeners_[i](item);
}

void ScrollStrip::centerOn(Node* item, bool animate) {
    float p;
    arrange();
    if (!positionFor(item, p)) return;
    float lo, hi;
    // With centerOnChild the range is already made of item positions, so only free scrolling needs
    // the clamp.
    if (!centerOnChild && bounds(lo, hi)) p = std::clamp(p, lo, hi);
    velocity_ = 0;
    target_ = p;
    hasTarget_ = animate;
    if (!animate) setScrollPosition(p);
    setCentered(item);
}

void ScrollStrip::update() {
    arrange();
    float dt = Time::unscaledDeltaTime();
    // The drag branch divides by dt, so a frame of zero length must not go on.
    if (dt <= 0) return;
    if (dragging_) {
        // Averages with the previous estimate to smooth uneven input: 10 units in 0.02 s is 500
        // units/s, and from rest gives 250.
        velocity_ = velocity_ * 0.5f + (frameDelta_ / dt) * 0.5f;
        frameDelta_ = 0;
        return;
    }
    float pos = scrollPosition();
    // Exponential approach, so the pace doesn't depend on the frame rate: strength 10 covers about
    // 63% of the distance in 0.1 s, in one step or several.
    float follow = 1 - std::exp(-springStrength * dt);
    if (hasTarget_) {
        float next = pos + (target_ - pos) * follow;
        // The approach only ever covers part of the distance, so the last half unit is jumped.
        if (std::fabs(target_ - next) < 0.5f) next = target_, hasTarget_ = false;
        setScrollPosition(next);
        return;
    }
    if (velocity_ != 0) {
        pos += velocity_ * dt;
        // At rate 0.135 a speed of 1000 falls to 135 after one second, however many frames that
        // takes.
        velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
        if (std::fabs(velocity_) < 1) velocity_ = 0;
    }
    float lo, hi;
    if (bounds(lo, hi) && (pos < lo || pos > hi)) {
        float edge = std::clamp(pos, lo, hi);
        // Momentum ends at the edge; otherwise it would keep pushing against the spring.
        velocity_ = 0;
        pos += (edge - pos) * follow;
        if (std::fabs(edge - pos) < 0.5f) pos = edge;
    }
    if (pos != scrollPosition()) setScrollPosition(pos);
}

void ScrollStrip::onUiPress(bool down, const PointerData&) {
    if (down) stopMovement();
}

void ScrollStrip::onUiDrag(const PointerData& p) {
    if (!dragging_) {
        dragging_ = true;
        stopMovement();
        frameDelta_ = 0;
    }
    UiFrame strip;
    Affine2 inv;
    if (!uiFrameOf(node(), strip) || !strip.toScreen.inverse(inv)) return;
    Vec2 d = inv.applyVector(p.delta);
    float along = vertical ? d.y : d.x;
    float pos = scrollPosition();
    float lo, hi;
    // Beyond the bounds the content follows the finger at half the speed.
    if (bounds(lo, hi) && (pos < lo || pos > hi)) along *= 0.5f;
    // Several drag events may arrive between updates, so they add up here until update clears the
    // sum.
    frameDelta_ += along;
    setScrollPosition(pos + along);
}

void ScrollStrip::onUiDragEnd(const PointerData&) {
    if (!dragging_) return;
    dragging_ = false;
    velocity_ *= momentumAmount / 35.0f;
    if (!centerOnChild) return;
    // Snap to the item where the fling would come to rest.
    float decay = -std::log(std::clamp(decelerationRate, 1e-4f, 0.9999f));
    Node* item = nearestTo(scrollPosition() + velocity_ / decay);
    velocity_ = 0;
    if (item) centerOn(item, true);
}

}  // namespace mc
