// CircuitRoute: sampling through the race's own route model (the same curve the cars follow).
#include "content/race/CircuitRoute.h"
#include <algorithm>
#include <cmath>
#include "racing/WaypointManager.h"

namespace mc {

namespace {
// Turns the waypoints into evenly spaced samples of a closed lap, which the lookups then read. The
// constructor works in passes: pose and curvature first, then the barrier offset each sample
// wants, then a blend of those offsets, which needs all of them in place. The pose lookup builds
// on the wrapped sample lookup.
constexpr float kCornerCurvature = 1.0f / 220.0f;  // tighter than this counts as a corner
constexpr float kBlendMetres = 30.0f;              // barrier offsets blend over this distance
}  // namespace

CircuitRoute::CircuitRoute(const CircuitParams& params, float step) : step_(step) {
    WaypointManager route;
    route.CacheFromPositions(params.waypoints);
    length_ = route.Length();
    // The negated test also catches a NaN length. The samples then stay empty, which callers must
    // expect.
    if (!(length_ > 0) || step <= 0) return;
    // Rounding up keeps the spacing at or below the requested step, and dividing the length by n
    // makes the last sample lie one full step before the first. A 1861 m lap at 2 m gives 931
    // samples.
    const int n = std::max(8, static_cast<int>(std::ceil(length_ / step)));
    step_ = length_ / n;
    samples_.resize(n);
    for (int i = 0; i < n; ++i) {
        CircuitSample& s = samples_[i];
        s.distance = i * step_;
        RoutePoint rp = route.GetRoutePoint(s.distance);
        s.position = rp.position;
        s.direction = projectOnPlane(rp.direction, Vec3::up()).normalized();
        s.right = cross(Vec3::up(), s.direction).normalized();
        // Headings 6 m behind and ahead give the turn over 12 m: 0.12 rad becomes 0.01 per metre,
        // a 100 m radius. The first sample asks for distance -6.
        const Vec3 a = projectOnPlane(route.GetRoutePoint(s.distance - 6).direction, Vec3::up());
        const Vec3 b = projectOnPlane(route.GetRoutePoint(s.distance + 6).direction, Vec3::up());
        const float turn = std::atan2(cross(a, b).y, dot(a, b));  // positive: to the right
        s.curvature = turn / 12.0f;
    }
    // Barrier offsets: wide on the outside of corners, blended with the neighbours.
    const float half = params.trackWidth * 0.5f + params.kerbWidth;
    std::vector<float> wantL(n), wantR(n);
    for (int i = 0; i < n; ++i) {
        const float c = samples_[i].curvature;
        const bool corner = std::fabs(c) > kCornerCurvature;
        // A right-hand bend has its outside on the left, so positive curvature widens the left
        // offset.
        wantL[i] = half + (corner && c > 0 ? params.runoffCorner : params.runoffStraight);
        wantR[i] = half + (corner && c < 0 ? params.runoffCorner : params.runoffStraight);
    }
    const int reach = std::max(1, static_cast<int>(kBlendMetres / step_));
    for (int i = 0; i < n; ++i) {
        float l = 0, r = 0, wsum = 0;
        for (int k = -reach; k <= reach; ++k) {
            const int j = ((i + k) % n + n) % n;
            // Tent weights: with a reach of 15 they fall from 1 at the sample itself to 1/16 at
            // the ends.
            const float w = 1.0f - std::fabs(float(k)) / float(reach + 1);
            l += wantL[j] * w;
            r += wantR[j] * w;
            wsum += w;
        }
        // Never nearer than the wanted offset (the run-off of a corner starts before it).
        samples_[i].barrierLeft = std::max(wantL[i], l / wsum);
        samples_[i].barrierRight = std::max(wantR[i], r / wsum);
    }
}

const CircuitSample& CircuitRoute::at(float distance) const {
    static const CircuitSample none;
    if (samples_.empty()) return none;
    // Using floor wraps negative distances too: -24 on an 1860 m lap becomes 1836.
    const float wrapped = distance - std::floor(distance / length_) * length_;
    const int i = std::clamp(static_cast<int>(wrapped / step_), 0, int(samples_.size()) - 1);
    return samples_[i];
}

float CircuitRoute::distanceToCentre(Vec3 p) const {
    float best = 1e30f;
    for (const CircuitSample& s : samples_) {
        const float dx = s.position.x - p.x, dz = s.position.z - p.z;
        best = std::min(best, dx * dx + dz * dz);
    }
    return std::sqrt(best);
}

bool CircuitRoute::inCorner(const CircuitSample& s) const {
    return std::fabs(s.curvature) > kCornerCurvature;
}

void CircuitRoute::pose(float distance, float sideways, Vec3& position, Vec3& direction) const {
    const CircuitSample& s = at(distance);
    // The remainder past the sample is covered in a straight line along its direction.
    const float into = distance - std::floor(distance / length_) * length_ - s.distance;
    direction = s.direction;
    position = s.position + s.direction * into + s.right * sideways;
}

}  // namespace mc
