// CircuitBuilder: the race circuit's world template ("World/Race"): ground, track surface with
// lines, kerbs, run-off and the start grid, barriers with colliders, the waypoints of the route
// ("WaypointManager" with children "Waypoint0" ...), the grid slots "GridSlot1".."GridSlot4",
// the start-light gantry ("startLights" with "startLight1".."startLight3", "rendStartLight"),
// camera mounts, the sun and the skid-trail layer. Scenery comes from CircuitScenery.
#pragma once

namespace mc {

class Node;

class CircuitBuilder {
public:
    static constexpr const char* kWorldPath = "World/Race";
    static Node* build();  // a template root
};

}  // namespace mc
