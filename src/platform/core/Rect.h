// Axis-aligned rectangle in screen pixels (origin top-left, y down) or normalised units.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
    constexpr Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace mc
