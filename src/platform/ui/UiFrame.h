// UiFrame: where a node of a canvas sits on screen: its local-to-screen map and its rectangle in
// its own local space (canvas units, y up, relative to its pivot). Computed top-down by the UI
// service each frame, or on demand for one node by walking up to its canvas.
#pragma once
#include "platform/core/Rect.h"
#include "platform/ui/Affine2.h"

namespace mc {

class Canvas;
class Node;

struct UiFrame {
    Affine2 toScreen;
    Vec2 rectMin;   // local space
    Vec2 rectSize;  // local space (canvas units before the node's own scale)
    const Canvas* canvas = nullptr;

    // The frame of child node n of a node with this frame.
    UiFrame child(const Node& n) const;
    // Axis-aligned screen bounds of the rectangle.
    Rect screenBounds() const;
    Vec2 localCorner(float u, float v) const {
        return {rectMin.x + rectSize.x * u, rectMin.y + rectSize.y * v};
    }
    // Screen point to local point; false when the map is singular (zero scale).
    bool screenToLocal(Vec2 screen, Vec2& local) const;
    bool contains(Vec2 screen) const;
};

// The frame of any node below a canvas; false when the node is not under a canvas.
bool uiFrameOf(const Node* n, UiFrame& out);

}  // namespace mc
