// RoutePoint: a sampled point of the circuit's route with the route's direction there.
#pragma once
#include "platform/core/Vec.h"

namespace mc {

struct RoutePoint {
    Vec3 position{};
    Vec3 direction{};  // unit vector along the route (zero on a degenerate route)
};

}  // namespace mc
