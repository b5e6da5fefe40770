// UiFrame: the anchored-rectangle layout rule and the walk from a node up to its canvas.
#include "platform/ui/UiFrame.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace mc {

namespace {
// Each axis is interpolated with its own t. When both anchors coincide, t has no effect and the
// result is that anchor.
Vec2 lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 mul2(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

UiFrame UiFrame::child(const Node& n) const {
    UiFrame f;
    f.canvas = canvas;
    const Transform& t = n.transform();
    Vec3 lp = t.localPosition();
    Vec3 ls = t.localScale();
    float rot = t.localEulerAngles().z;
    if (const Widget* w = n.getComponent<Widget>()) {
        // Anchor reference point in the parent's rectangle, moved by the anchored position.
        Vec2 anchorPoint = rectMin + mul2(lerp2(w->anchorMin, w->anchorMax, w->pivot), rectSize);
        Vec2 origin = anchorPoint + Vec2{lp.x, lp.y};
        // The size is the span of the anchors in the parent plus sizeDelta. In a 200 by 100
        // parent, anchors (0,0) to (1,1) with sizeDelta (-20,-20) give 180 by 80; coinciding
        // anchors give sizeDelta itself.
        f.rectSize = mul2(w->anchorMax - w->anchorMin, rectSize) + w->sizeDelta;
        // Puts the pivot at the local origin, so rotation and scale act about it: pivot (0.5,0.5)
        // on 180 by 80 gives rectMin (-90,-40).
        f.rectMin = mul2(w->pivot, f.rectSize) * -1.0f;
        f.toScreen = toScreen * Affine2::trs(origin, rot, {ls.x, ls.y});
    } else {
        // A plain group: same rectangle as its parent, moved, turned and scaled by its transform.
        f.rectMin = rectMin;
        f.rectSize = rectSize;
        f.toScreen = toScreen * Affine2::trs({lp.x, lp.y}, rot, {ls.x, ls.y});
    }
    return f;
}

Rect UiFrame::screenBounds() const {
    // All four corners are mapped, because once the rectangle is turned any of them can be an
    // extreme.
    Vec2 p[4] = {toScreen.apply(localCorner(0, 0)), toScreen.apply(localCorner(1, 0)),
                 toScreen.apply(localCorner(1, 1)), toScreen.apply(localCorner(0, 1))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiFrame::screenToLocal(Vec2 screen, Vec2& local) const {
    Affine2 inv;
    if (!toScreen.inverse(inv)) return false;
    local = inv.apply(screen);
    return true;
}

bool UiFrame::contains(Vec2 screen) const {
    Vec2 l;
    if (!screenToLocal(screen, l)) return false;
    // Lower edges are inside and upper edges outside, so a point on the shared edge of two
    // abutting siblings belongs to one of them.
    return l.x >= rectMin.x && l.y >= rectMin.y && l.x < rectMin.x + rectSize.x &&
           l.y < rectMin.y + rectSize.y;
}

bool uiFrameOf(const Node* n, UiFrame& out) {
    if (!n) return false;
    // The upward walk ends at a root canvas; a nested canvas is laid out by child() like other
    // nodes. On failure out keeps its old value.
    if (const Canvas* c = n->getComponent<Canvas>(); c && c->isRootCanvas()) {
        out = c->rootFrame();
        return true;
    }
    UiFrame parent;
    if (!uiFrameOf(n->parent(), parent)) return false;
    out = parent.child(*n);
    return true;
}

}  // namespace mc
