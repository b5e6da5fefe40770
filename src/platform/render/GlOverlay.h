// GlOverlay: draws the Draw2D list over the finished 3D view, in call order, with clipping.
// Backend-private.
#pragma once
#include <vector>

namespace mc {

class GlContext;

class GlOverlay {
public:
    explicit GlOverlay(GlContext& gl) : gl_(gl) {}
    void draw(int screenW, int screenH);

private:
    GlContext& gl_;
};

}  // namespace mc
