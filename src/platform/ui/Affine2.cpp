// Affine2: composition, inversion and scale factors of 2D affine maps.
#include "platform/ui/Affine2.h"
#include <cmath>

namespace mc {

// Builds, multiplies and inverts the maps that carry widget-local points towards the screen. trs
// scales first, then rotates, then translates, and a product applies its right-hand map first, so
// parent * child takes child coordinates into the parent's space.
Affine2 Affine2::trs(Vec2 t, float rotationDeg, Vec2 s) {
    float r = rotationDeg * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

bool Affine2::inverse(Affine2& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        out = Affine2{};
        return false;
    }
    float id = 1.0f / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    // Uses the inverted a to d, so they must be set first: scale 2 with tx 10 gives out.a 0.5 and
    // out.tx -5.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

float Affine2::scaleX() const { return std::sqrt(a * a + b * b); }
float Affine2::scaleY() const { return std::sqrt(c * c + d * d); }

}  // namespace mc
