// CircuitParams: the race circuit's layout as read from assets/race/circuit.json.
#pragma once
#include <vector>
#include "platform/core/Vec.h"

namespace mc {

struct CircuitParams {
    std::vector<Vec3> waypoints;  // driving order; the first is the start line
    float trackWidth = 14;
    float kerbWidth = 1.4f;
    float runoffStraight = 9;   // from the track edge to the barrier on straights
    float runoffCorner = 20;    // ... on the outside of corners
    float barrierHeight = 1.1f;
    int gridSlots = 4;
    float gridFirst = 14;     // metres from the line to the first slot
    float gridSpacing = 10;   // between slots along the track
    float gridStagger = 3.2f; // sideways offset, alternating
    float pitWallFrom = -150; // the pit wall's extent along the route around the line
    float pitWallTo = 230;
    float hour = 13;

    static CircuitParams load();  // defaults (a small oval) when the file is unusable
};

}  // namespace mc
