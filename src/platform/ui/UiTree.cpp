// UiTree: canvas ordering, the layout walk with fade groups and clipping, and hit testing.
#include "platform/ui/UiTree.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FadeGroup.h"
#include "platform/ui/ScrollStrip.h"
#include "platform/ui/Widget.h"

namespace mc {

namespace {
// Rectangles that do not overlap give zero size, never a negative one: spans 0 to 100 and 150 to
// 200 give x 150 and width 0.
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

void UiTree::update(bool draw) {
    entries_.clear();
    canvases_.clear();
    for (Canvas* c : Canvas::liveCanvases())
        if (c->isRootCanvas() && c->node()->activeInHierarchy()) canvases_.push_back(c);
    // The stable sort keeps canvases of equal sortOrder in the order liveCanvases() lists them, so
    // their stacking does not change between passes.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases_) walk(c->node(), c->rootFrame(), 1.0f, true, {}, false, draw);
}

// alpha, hittable, clip and clipped are passed by value: changes made here reach the children but
// not the siblings.
void UiTree::walk(Node* n, const UiFrame& f, float alpha, bool hittable, Rect clip, bool clipped,
                  bool draw) {
    if (!n->activeSelf()) return;
    // Must come before the children's frames are computed below, so that what it arranges counts
    // in this same pass.
    if (ScrollStrip* s = n->getComponent<ScrollStrip>(); s && s->enabled()) s->arrange();
    for (FadeGroup* g : n->getComponents<FadeGroup>()) {
        if (!g->enabled()) continue;
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Alpha does not affect hits; only
        // blocksRaycasts does.
        alpha *= g->alpha;
        if (!g->blocksRaycasts) hittable = false;
    }
    Widget* w = n->getComponent<Widget>();
    // Recorded before the clip is narrowed, so a widget is not clipped by its own rectangle, and
    // before its children, so they come later in the list and win hit tests.
    entries_.push_back({n, w, f, clip, clipped, hittable, alpha});
    bool live = w && w->enabled();
    if (draw && live && alpha > 0) w->draw(f, alpha);
    bool pushed = false;
    if (live && w->clipChildren) {
        Rect b = f.screenBounds();
        // clip has no meaning while clipped is false, so the outermost clipping widget takes its
        // bounds whole.
        clip = clipped ? intersect(clip, b) : b;
        clipped = true;
        if (draw) Draw2D::pushClip(clip), pushed = true;
    }
    for (Node* c : n->children()) walk(c, f.child(*c), alpha, hittable, clip, clipped, draw);
    if (pushed) Draw2D::popClip();
}

// Searches backwards, so what is drawn last is hit first. A widget that takes no hits is passed
// over and does not shield those below.
Node* UiTree::hitTest(Vec2 p) const {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Entry& e = *it;
        if (!e.hittable || !e.widget || !e.widget->enabled() || !e.widget->raycastTarget) continue;
        if (e.clipped && !e.clip.contains(p)) continue;
        if (e.widget->hitTest(e.frame, p)) return e.node;
    }
    return nullptr;
}

int UiTree::indexOf(const Node* n) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].node == n) return static_cast<int>(i);
    return -1;
}

}  // namespace mc
