// TrafficLaneGraph: the directed lanes that traffic cars drive on. Street lanes run from one
// junction's stop line to the next; turn lanes (junction >= 0) cross a junction and link an
// incoming street lane to an outgoing one. Immutable once built; shared by the city and traffic.
#pragma once
#include <vector>
#include "platform/core/Vec.h"

namespace mc {

struct TrafficLane {
    std::vector<Vec3> points;       // polyline in driving direction (at least two points)
    std::vector<float> cumulative;  // distance from the start at each point
    float length = 0;
    int fromJunction = -1;     // junction at the start (street lanes)
    int toJunction = -1;       // junction at the end
    int junction = -1;         // >= 0: a turn lane inside this junction
    float speedLimit = 12.0f;  // metres per second
    std::vector<int> next;     // lanes that continue from the end of this one
    std::vector<int> previous;
};

struct TrafficJunction {
    Vec3 position;
    float radius = 0;
};

class TrafficLaneGraph {
public:
    int addJunction(Vec3 position, float radius);
    // Returns the lane index; points are kept as given (driving direction).
    int addLane(std::vector<Vec3> points, int fromJunction, int toJunction, float speedLimit,
                int junction = -1);
    void connect(int fromLane, int toLane);

    int laneCount() const { return static_cast<int>(lanes_.size()); }
    int junctionCount() const { return static_cast<int>(junctions_.size()); }
    const TrafficLane& lane(int i) const { return lanes_[static_cast<size_t>(i)]; }
    const TrafficJunction& junction(int i) const { return junctions_[static_cast<size_t>(i)]; }
    const std::vector<TrafficLane>& lanes() const { return lanes_; }

    // Point and unit driving direction at distance s along a lane (clamped to the lane).
    Vec3 pointAt(int laneIndex, float s) const;
    Vec3 directionAt(int laneIndex, float s) const;

    // Every lane can be reached from every other lane by following next links.
    bool stronglyConnected() const;
    // Lanes without a continuation (a car reaching their end would have nowhere to go).
    int deadEndCount() const;

private:
    int segmentAt(const TrafficLane& l, float s) const;
    std::vector<TrafficLane> lanes_;
    std::vector<TrafficJunction> junctions_;
};

}  // namespace mc
