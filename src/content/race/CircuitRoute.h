// CircuitRoute: the circuit's route sampled every few metres for the content generators: the
// centre line, its direction and right-hand side, the curvature and the distance from the
// centre to the barrier on each side (wider on the outside of corners, blended along the track).
#pragma once
#include <vector>
#include "content/race/CircuitParams.h"
#include "platform/core/Vec.h"

namespace mc {

struct CircuitSample {
    float distance = 0;
    Vec3 position{};
    Vec3 direction{};
    Vec3 right{};
    float curvature = 0;  // radians per metre, positive for a right-hand bend
    float barrierLeft = 0, barrierRight = 0;  // from the centre line
};

class CircuitRoute {
public:
    CircuitRoute(const CircuitParams& params, float step);
    const std::vector<CircuitSample>& samples() const { return samples_; }
    float length() const { return length_; }
    float step() const { return step_; }
    // The sample at a route distance (wrapped), the nearest one below it.
    const CircuitSample& at(float distance) const;
    // Distance in the ground plane from a point to the nearest sample of the centre line.
    float distanceToCentre(Vec3 p) const;
    // A right-hand bend, a left-hand one or a straight at the sample.
    bool inCorner(const CircuitSample& s) const;
    // Pose on the route: position and facing at a distance, shifted sideways (right positive).
    void pose(float distance, float sideways, Vec3& position, Vec3& direction) const;

private:
    std::vector<CircuitSample> samples_;
    float length_ = 0;
    float step_ = 2;
};

}  // namespace mc
