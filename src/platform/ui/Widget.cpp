// Widget: anchored-rectangle helpers, geometry queries, hit testing and tween channels.
#include "platform/ui/Widget.h"
#include "platform/core/Node.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"

namespace mc {

Vec2 Widget::anchoredPosition() const {
    Vec3 p = node()->transform().localPosition();
    return {p.x, p.y};
}

// Keeps the local z, which the anchored position does not cover.
void Widget::setAnchoredPosition(Vec2 p) {
    Transform& t = node()->transform();
    t.setLocalPosition({p.x, p.y, t.localPosition().z});
}

void Widget::setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// The pivot splits the size around the anchored position. Position (10, 0), size (100, 40) and
// pivot (0.5, 0.5) give a minimum of (-40, -20) and a maximum of (60, 20).
Vec2 Widget::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta.x * pivot.x, ap.y - sizeDelta.y * pivot.y};
}

Vec2 Widget::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta.x * (1 - pivot.x), ap.y + sizeDelta.y * (1 - pivot.y)};
}

void Widget::setOffsets(Vec2 min, Vec2 max) {
    // The size comes first because the position below is derived from it; the pivot stays as it
    // is.
    sizeDelta = max - min;
    setAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

// Moves one corner and keeps the opposite one, so both size and anchored position change.
void Widget::setOffsetMin(Vec2 v) { setOffsets(v, offsetMax()); }
void Widget::setOffsetMax(Vec2 v) { setOffsets(offsetMin(), v); }

// With the anchors on the parent's corners and zero offsets, sizeDelta becomes zero and the whole
// size comes from the anchors.
void Widget::fillParent() {
    setAnchors({0, 0}, {1, 1});
    setOffsets({0, 0}, {0, 0});
}

bool Widget::frame(UiFrame& out) const { return node() && uiFrameOf(node(), out); }

// Without a canvas above there is no frame, and sizeDelta is returned, which leaves out any span
// between the anchors.
Vec2 Widget::rectSize() const {
    UiFrame f;
    return frame(f) ? f.rectSize : sizeDelta;
}

bool Widget::screenRect(Rect& out) const {
    UiFrame f;
    if (!frame(f)) return false;
    out = f.screenBounds();
    return true;
}

Vec2 Widget::screenCenter() const {
    UiFrame f;
    if (!frame(f)) return {};
    return f.toScreen.apply(f.localCorner(0.5f, 0.5f));
}

bool Widget::screenToLocal(Vec2 screen, Vec2& local) const {
    UiFrame f;
    return frame(f) && f.screenToLocal(screen, local);
}

bool Widget::hitTest(const UiFrame& f, Vec2 screen) const {
    Vec2 l;
    if (!f.screenToLocal(screen, l)) return false;
    // An empty rectangle takes no hit, and the divisions below need a size above zero.
    if (f.rectSize.x <= 0 || f.rectSize.y <= 0) return false;
    float u = (l.x - f.rectMin.x) / f.rectSize.x;
    float v = (l.y - f.rectMin.y) / f.rectSize.y;
    // The lower edges count as inside and the upper ones do not, so two widgets that share an edge
    // do not both claim it.
    if (u < 0 || v < 0 || u >= 1 || v >= 1) return false;
    if (hitAlphaThreshold <= 0) return true;
    const Texture* tex = hitTexture();
    if (!tex || tex->width() <= 0 || tex->height() <= 0)
        return true;  // nothing to read: whole rect
    Rect uv = hitUv();
    // u and v are mapped into the uv rectangle: u 0.5 with uv.x 0.25 and uv.w 0.5 samples at 0.5.
    // Alpha equal to the threshold is a miss.
    return tex->sample(uv.x + u * uv.w, uv.y + v * uv.h).a > hitAlphaThreshold;
}

Canvas* Widget::canvas() const { return node() ? node()->getComponentInParent<Canvas>() : nullptr; }

// False means the tint was left alone because a fade group on this node owns the alpha.
// readAlpha() follows the same rule, so a tween reads and writes the same channel.
bool Widget::applyAlpha(float a) {
    if (node() && node()->getComponent<FadeGroup>()) return false;
    color.a = a;
    return true;
}

bool Widget::readAlpha(float& a) const {
    if (node() && node()->getComponent<FadeGroup>()) return false;
    a = color.a;
    return true;
}

bool Widget::applyColor(Color c) {
    color = c;
    return true;
}

bool Widget::readColor(Color& c) const {
    c = color;
    return true;
}

}  // namespace mc
