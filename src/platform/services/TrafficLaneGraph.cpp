// TrafficLaneGraph: lane polylines, their links and reachability checks.
#include "platform/services/TrafficLaneGraph.h"
#include <algorithm>

namespace mc {

int TrafficLaneGraph::addJunction(Vec3 position, float radius) {
    junctions_.push_back({position, radius});
    return junctionCount() - 1;
}

int TrafficLaneGraph::addLane(std::vector<Vec3> points, int fromJunction, int toJunction,
                              float speedLimit, int junction) {
    TrafficLane l;
    l.points = std::move(points);
    // A single point is doubled into a segment of zero length, because segmentAt needs at least
    // two points for a valid clamp range.
    if (l.points.size() == 1) l.points.push_back(l.points.front());
    l.cumulative.resize(l.points.size(), 0.0f);
    // Segments of 3 and 4 metres give cumulative distances 0, 3, 7 and a length of 7.
    for (size_t i = 1; i < l.points.size(); ++i)
        l.cumulative[i] = l.cumulative[i - 1] + distance(l.points[i - 1], l.points[i]);
    l.length = l.points.empty() ? 0.0f : l.cumulative.back();
    l.fromJunction = fromJunction;
    l.toJunction = toJunction;
    l.junction = junction;
    l.speedLimit = speedLimit;
    lanes_.push_back(std::move(l));
    return laneCount() - 1;
}

// Links are kept in both directions, `next` on one lane and `previous` on the other, and the
// backward walk in reachable relies on the two matching. Unknown indices and repeated links are
// ignored.
void TrafficLaneGraph::connect(int fromLane, int toLane) {
    if (fromLane < 0 || toLane < 0 || fromLane >= laneCount() || toLane >= laneCount()) return;
    auto& n = lanes_[static_cast<size_t>(fromLane)].next;
    if (std::find(n.begin(), n.end(), toLane) != n.end()) return;
    n.push_back(toLane);
    lanes_[static_cast<size_t>(toLane)].previous.push_back(fromLane);
}

// Binary search for the last point at or before s. With distances 0, 3, 7, s = 3 gives segment 1;
// s = 7 would give 2, and the clamp brings it back to 1, the last segment.
int TrafficLaneGraph::segmentAt(const TrafficLane& l, float s) const {
    auto it = std::upper_bound(l.cumulative.begin(), l.cumulative.end(), s);
    int seg = static_cast<int>(it - l.cumulative.begin()) - 1;
    return std::clamp(seg, 0, static_cast<int>(l.points.size()) - 2);
}

Vec3 TrafficLaneGraph::pointAt(int laneIndex, float s) const {
    const TrafficLane& l = lane(laneIndex);
    if (l.points.empty()) return {};
    s = std::clamp(s, 0.0f, l.length);
    int seg = segmentAt(l, s);
    float segLen =
        l.cumulative[static_cast<size_t>(seg) + 1] - l.cumulative[static_cast<size_t>(seg)];
    // Repeated points make a segment of zero length, where the division must be skipped. In the 0,
    // 3, 7 lane, s = 5 lies in segment 1 at t = 0.5.
    float t = segLen > 1e-6f ? (s - l.cumulative[static_cast<size_t>(seg)]) / segLen : 0.0f;
    return lerp(l.points[static_cast<size_t>(seg)], l.points[static_cast<size_t>(seg) + 1], t);
}

Vec3 TrafficLaneGraph::directionAt(int laneIndex, float s) const {
    const TrafficLane& l = lane(laneIndex);
    if (l.points.size() < 2) return Vec3::forward();
    int seg = segmentAt(l, std::clamp(s, 0.0f, l.length));
    Vec3 d =
        (l.points[static_cast<size_t>(seg) + 1] - l.points[static_cast<size_t>(seg)]).normalized();
    // Coinciding points have no direction, so callers get the forward axis rather than a zero
    // vector.
    return d == Vec3{} ? Vec3::forward() : d;
}

namespace {
// Counts the lanes reached from lane 0, itself included, along `next` or `previous`. The list must
// not be empty, since lane 0 is marked without a check.
size_t reachable(const std::vector<TrafficLane>& lanes, bool forward) {
    std::vector<char> seen(lanes.size(), 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    size_t count = 1;
    while (!stack.empty()) {
        int i = stack.back();
        stack.pop_back();
        for (int n :
             forward ? lanes[static_cast<size_t>(i)].next : lanes[static_cast<size_t>(i)].previous)
            if (!seen[static_cast<size_t>(n)]) {
                // Marked when pushed rather than when popped, so a lane with several incoming
                // links is stacked and counted once.
                seen[static_cast<size_t>(n)] = 1;
                ++count;
                stack.push_back(n);
            }
    }
    return count;
}
}  // namespace

bool TrafficLaneGraph::stronglyConnected() const {
    if (lanes_.empty()) return false;
    // Two walks are enough: if lane 0 reaches every lane and every lane reaches lane 0, any lane
    // can get to any other by way of lane 0.
    return reachable(lanes_, true) == lanes_.size() && reachable(lanes_, false) == lanes_.size();
}

// Worth checking beside stronglyConnected: a single lane without links passes that test but still
// counts as a dead end here.
int TrafficLaneGraph::deadEndCount() const {
    return static_cast<int>(std::count_if(lanes_.begin(), lanes_.end(),
                                          [](const TrafficLane& l) { return l.next.empty(); }));
}

}  // namespace mc
