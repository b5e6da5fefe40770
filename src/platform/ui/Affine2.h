// Affine2: a 2D affine map (rotation, scale, translation) from a widget's local space (canvas
// units, y up) to screen pixels (y down). Widgets compose these down the hierarchy.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct Affine2 {
    // | a c tx |
    // | b d ty |
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Local-to-parent map of a widget: translate, then rotate (degrees, counter-clockwise with
    // y up), then scale.
    static Affine2 trs(Vec2 t, float rotationDeg, Vec2 s);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    // The inverse map; false (and identity) when the map is singular (a zero scale).
    bool inverse(Affine2& out) const;
    // Length of the mapped unit x and y vectors (the uniform size factor for text).
    float scaleX() const;
    float scaleY() const;
};

}  // namespace mc
