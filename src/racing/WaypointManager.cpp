// WaypointManager: route cache and sampling. Circuits with fewer than two distinct waypoints
// build no cache and sample as their only waypoint (or the origin); a waypoint that repeats the
// previous one's position is left out of the route, so no segment has zero length.
#include "racing/WaypointManager.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"

namespace mc {

// Turns the waypoints once into two parallel tables, positions and running distances, then answers
// every position query from them. The awake step fills the tables; GetRoutePosition wraps a
// distance into one lap, finds its segment and interpolates, and GetRoutePoint samples twice for a
// heading. Each sample overwrites shared scratch members, so one instance must not be sampled from
// two threads at once.
void WaypointManager::awake() {
    listWaypointNodes.track = this;
    CachePositionsAndDistances();
}

void WaypointManager::CachePositionsAndDistances() {
    std::vector<Vec3> points;
    points.reserve(listWaypointNodes.waypoints.size());
    // A missing waypoint adds no point and no distance.
    for (const Handle<Node>& h : listWaypointNodes.waypoints)
        if (h) points.push_back(h->transform().position());
    CacheFromPositions(std::move(points));
}

void WaypointManager::CacheFromPositions(std::vector<Vec3> given) {
    nodes.clear();
    distances.clear();
    length_ = 0;
    std::vector<Vec3> points;
    points.reserve(given.size());
    for (const Vec3& p : given)
        if (points.empty() || (p - points.back()).sqrMagnitude() >= 1e-8f) points.push_back(p);
    // The loop closes itself, so a last waypoint lying on the first would make the closing segment
    // zero length.
    while (points.size() > 1 && (points.back() - points.front()).sqrMagnitude() < 1e-8f)
        points.pop_back();
    if (points.size() < given.size())
        Log::info("WaypointManager: " + std::to_string(given.size() - points.size()) +
                  " waypoint(s) repeat the previous position and are left out of the route");
    numNodes = static_cast<int>(points.size());
    if (numNodes < 2) {
        if (numNodes == 1) nodes.assign(1, points[0]);
        return;
    }
    const int n = numNodes;
    nodes.assign(n + 1, Vec3{});
    distances.assign(n + 1, 0.0f);
    float sum = 0;
    // The extra entry at n closes the loop. A square with sides of 10 gives distances 0, 10, 20,
    // 30, 40, and nodes[4] equals nodes[0].
    for (int k = 0; k <= n; ++k) {
        nodes[k] = points[k % n];
        distances[k] = sum;
        sum += distance(points[k % n], points[(k + 1) % n]);
    }
}

float WaypointManager::Length() {
    if (length_ == 0 && numNodes >= 2 && static_cast<int>(distances.size()) > numNodes)
        length_ = distances[numNodes];
    return length_;
}

Vec3 WaypointManager::GetRoutePosition(float dist) {
    const int n = numNodes;
    if (n < 2 || static_cast<int>(distances.size()) <= n) return nodes.empty() ? Vec3{} : nodes[0];
    const float length = Length();
    if (!(length > 0) || !std::isfinite(dist)) return nodes[0];
    // Floor also wraps negative distances: on a lap of 40, -5 becomes 35 and 95 becomes 15.
    dist = dist - std::floor(dist / length) * length;
    // Rounding can turn a tiny negative distance into exactly one length.
    if (dist >= length) dist = 0;
    int point = 0;
    while (point < n && distances[point] < dist) ++point;
    // At distance 0 the search stops at point 0, so the segment runs from the last node to node 0
    // and the fraction comes out as 1, which is node 0 itself.
    p1n = (point - 1 + n) % n;
    p2n = point;
    i = inverseLerp(distances[p1n], distances[p2n], dist);
    if (smoothNodes) {
        p0n = (point - 2 + n) % n;
        p3n = (point + 1) % n;
        // Wrapped only now, because the fraction above needs distances[n], the full lap, and not
        // distances[0].
        p2n = p2n % n;
        P0 = nodes[p0n];
        P1 = nodes[p1n];
        P2 = nodes[p2n];
        P3 = nodes[p3n];
        const float t = i, t2 = t * t, t3 = t2 * t;
        return 0.5f * (2.0f * P1 + (P2 - P0) * t + (2.0f * P0 - 5.0f * P1 + 4.0f * P2 - P3) * t2 +
                       (3.0f * P1 - P0 - 3.0f * P2 + P3) * t3);
    }
    return lerp(nodes[p1n], nodes[p2n], i);
}

RoutePoint WaypointManager::GetRoutePoint(float dist) {
    RoutePoint r;
    r.position = GetRoutePosition(dist);
    // The heading is the chord to a point 0.1 further on, which wraps past the end of the lap like
    // any other distance.
    r.direction = (GetRoutePosition(dist + 0.1f) - r.position).normalized();
    return r;
}

}  // namespace mc
