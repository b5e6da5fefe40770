// WaypointManager: turns the circuit's waypoints into a closed route that is sampled by the
// distance travelled along it (a Catmull-Rom curve through the waypoints, or straight segments).
// The route is cached once when the circuit is created; moving waypoints later changes nothing.
#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "racing/RoutePoint.h"
#include "racing/WaypointNodes.h"

namespace mc {

class WaypointManager final : public Component {
    MC_COMPONENT(WaypointManager)
public:
    WaypointNodes listWaypointNodes;
    bool smoothNodes = true;
    int numNodes = 0;
    std::vector<Vec3> nodes;        // numNodes + 1 cached positions (the last repeats the first)
    std::vector<float> distances;   // cumulative route distance at each cached point

    // Circuit length: 0 until first needed, then the closed loop's length.
    float Length();
    const std::vector<Handle<Node>>& Waypoints() const { return listWaypointNodes.waypoints; }
    RoutePoint GetRoutePoint(float dist);
    Vec3 GetRoutePosition(float dist);
    // Builds the cache from the waypoints; runs at creation.
    void CachePositionsAndDistances();
    // Builds the cache from positions in driving order (content generators sample a route
    // before any waypoint node exists). Positions that repeat the previous one are left out.
    void CacheFromPositions(std::vector<Vec3> points);

    void visitHandles(HandleVisitor& v) override { v.all(listWaypointNodes.waypoints, listWaypointNodes.track); }
    void awake() override;

private:
    float length_ = 0;
    // Scratch values of the last sample (sampling allocates nothing).
    int p0n = 0, p1n = 0, p2n = 0, p3n = 0;
    float i = 0;
    Vec3 P0{}, P1{}, P2{}, P3{};
};

}  // namespace mc
