// UiTree: one pass over every active root canvas (by sort order, then hierarchy order) that lays
// out each node, records it in draw order for hit testing and navigation, and optionally draws
// it into Draw2D. Entries are valid until the next pass (nodes are destroyed only at frame end).
#pragma once
#include <vector>
#include "platform/core/Rect.h"
#include "platform/ui/UiFrame.h"

namespace mc {

class Canvas;
class Node;
class Widget;

class UiTree {
public:
    struct Entry {
        Node* node = nullptr;
        Widget* widget = nullptr;  // may be null (plain groups)
        UiFrame frame;
        Rect clip;  // screen clip of the ancestors (when clipped)
        bool clipped = false;
        bool hittable = true;  // no fade group above lets hits pass through
        float alpha = 1;       // product of the fade groups down to here
    };

    // Lays out (and with draw, draws) every active root canvas.
    void update(bool draw);
    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The topmost widget node that takes a hit at the screen point, or nullptr.
    Node* hitTest(Vec2 screen) const;
    // Index of the node's entry, or -1.
    int indexOf(const Node* n) const;

private:
    void walk(Node* n, const UiFrame& f, float alpha, bool hittable, Rect clip, bool clipped,
              bool draw);
    std::vector<Entry> entries_;
    std::vector<Canvas*> canvases_;
};

}  // namespace mc
