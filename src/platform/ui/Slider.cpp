// Slider: value clamping and snapping, pointer mapping and the fill and thumb placement.
#include "platform/ui/Slider.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/ui/Widget.h"

namespace mc {

// Holds a value between two limits and mirrors it in the fill and thumb anchors. Pointer positions
// become a fraction of the widget's rectangle, keys become steps, and both end in setValue, which
// limits the value, redraws and then notifies if it changed. awake passes the stored value through
// the same path silently, so a preset outside the limits is corrected without an event.
void Slider::awake() {
    Selectable::awake();
    setValue(value_, false);
    updateVisuals();
}

float Slider::normalizedValue() const {
    return maxValue == minValue
               ? 0.0f
               : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t, bool notify) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

void Slider::setValue(float v, bool notify) {
    if (!std::isfinite(v)) return;
    // minValue may be the larger, which reverses the slider, but std::clamp needs its bounds in
    // order.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = static_cast<float>(roundToInt(v));  // halves to even
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since the limits may have moved.
    updateVisuals();
    if (!changed || !notify) return;
    if (!onChange.empty()) onChange.invoke(node(), {Value(v)});
    for (size_t i = 0, n = listeners_.size(); i < n && i < listeners_.size(); ++i) listeners_[i](v);
}

void Slider::step(int direction) {
    if (!isInteractable()) return;
    float range = maxValue - minValue;
    // Whole-number steps are at least 1: a range of 3 at keyStep 0.1 gives 0.3, which would round
    // to 0 and never move.
    float d = wholeNumbers ? std::max(1.0f, static_cast<float>(roundToInt(std::fabs(range) * keyStep))) *
                                 (range < 0 ? -1.0f : 1.0f)
                           : range * keyStep;
    setValue(value_ + d * static_cast<float>(direction));
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (Widget* f = fill.get()) {
        if (vertical)
            f->setAnchors({0, 0}, {1, t});
        else
            f->setAnchors({0, 0}, {t, 1});
    }
    if (Widget* h = thumb.get()) {
        if (vertical)
            h->setAnchors({0, t}, {1, t});
        else
            h->setAnchors({t, 0}, {t, 1});
        // Only the offset along the axis is cleared; the cross offset stays as laid out.
        Vec2 p = h->anchoredPosition();
        if (vertical)
            p.y = 0;
        else
            p.x = 0;
        h->setAnchoredPosition(p);
    }
}

void Slider::setFromScreen(Vec2 screen) {
    Widget* w = node()->getComponent<Widget>();
    UiFrame f;
    Vec2 local;
    if (!w || !w->frame(f) || !f.screenToLocal(screen, local)) return;
    float t = vertical ? (f.rectSize.y > 0 ? (local.y - f.rectMin.y) / f.rectSize.y : 0)
                       : (f.rectSize.x > 0 ? (local.x - f.rectMin.x) / f.rectSize.x : 0);
    setNormalizedValue(t);
}

void Slider::onPressed(bool down, const PointerData& p) {
    if (down && !p.fromNavigation) setFromScreen(p.position);
}

void Slider::onUiDrag(const PointerData& p) {
    // A drag whose press was refused has no press count and is ignored.
    if (isInteractable() && pressed()) setFromScreen(p.position);
}

}  // namespace mc
