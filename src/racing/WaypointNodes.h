// WaypointNodes: the circuit's waypoints in driving order, with a back-reference to the
// circuit that owns them.
#pragma once
#include <vector>
#include "platform/core/Handle.h"
#include "platform/core/Node.h"

namespace mc {

class WaypointManager;

struct WaypointNodes {
    std::vector<Handle<Node>> waypoints;  // empty at creation
    Handle<WaypointManager> track;
};

}  // namespace mc
