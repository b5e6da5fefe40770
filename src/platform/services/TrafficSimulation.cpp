// TrafficSimulation: spawning, car following, junction stops and removal of traffic cars.
// Index: construction · step · spawning · driving · junction rules · hashing.
#include "platform/services/TrafficSimulation.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include "platform/services/TrafficLaneGraph.h"

namespace mc {

namespace {
constexpr float kFar = 1.0e4f;
constexpr float kLineZone = 1.5f;    // metres before the stop line that count as "at the line"
constexpr float kLineMargin = 0.3f;  // cars stop this far before the line
constexpr float kStoppedSpeed = 0.5f;
constexpr float kBikeAboveOrBelow = 3.0f;  // metres: a bike on a bridge or below one is not in the way

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

// ---- construction ----
TrafficSimulation::TrafficSimulation(std::shared_ptr<const TrafficLaneGraph> graph,
                                     TrafficSettings settings)
    : graph_(std::move(graph)), settings_(settings), rng_(settings.seed) {
    if (!graph_) return;
    for (int i = 0; i < graph_->laneCount(); ++i) {
        const TrafficLane& l = graph_->lane(i);
        if (l.junction >= 0 || l.next.empty()) continue;
        for (float s = 6.0f; s <= l.length - 6.0f; s += 10.0f) spawnPoints_.push_back({i, s});
    }
}

TrafficSimulation::~TrafficSimulation() = default;

const TrafficCarState* TrafficSimulation::car(int id) const {
    for (auto& c : cars_)
        if (c.id == id) return &c;
    return nullptr;
}

std::vector<int> TrafficSimulation::takeSpawned() { return std::exchange(spawned_, {}); }
std::vector<int> TrafficSimulation::takeRemoved() { return std::exchange(removed_, {}); }

void TrafficSimulation::removeAt(size_t i) {
    removed_.push_back(cars_[i].id);
    cars_.erase(cars_.begin() + static_cast<std::ptrdiff_t>(i));
}

void TrafficSimulation::release(int id) {
    for (size_t i = 0; i < cars_.size(); ++i)
        if (cars_[i].id == id) return removeAt(i);
}

void TrafficSimulation::setObstacle(Vec3 position, Vec3 velocity) {
    obstacle_ = position;
    obstacleVelocity_ = velocity;
    hasObstacle_ = true;
}

bool TrafficSimulation::rejoin(int id, int variant, Vec3 position, Vec3 forward) {
    if (!graph_ || car(id)) return false;
    Vec3 heading = flat(forward).normalized();
    int bestLane = -1;
    float bestS = 0, bestScore = kFar;
    for (int i = 0; i < graph_->laneCount(); ++i) {
        const TrafficLane& l = graph_->lane(i);
        if (l.junction >= 0 || l.next.empty()) continue;
        for (size_t k = 0; k + 1 < l.points.size(); ++k) {
            Vec3 a = flat(l.points[k]), b = flat(l.points[k + 1]);
            Vec3 ab = b - a;
            float len = ab.magnitude();
            if (len < 1e-4f) continue;
            float t = std::clamp(dot(flat(position) - a, ab) / (len * len), 0.0f, 1.0f);
            float d = distance(flat(position), a + ab * t);
            if (d > settings_.rejoinDistance) continue;
            // A lane running against the car's heading scores as if it were further away.
            float score = d + (heading != Vec3{} && dot(ab / len, heading) < 0 ? 4.0f : 0.0f);
            if (score < bestScore) bestScore = score, bestLane = i, bestS = l.cumulative[k] + t * len;
        }
    }
    if (bestLane < 0) return false;
    TrafficCarState c;
    c.id = id;
    c.lane = bestLane;
    c.s = std::clamp(bestS, 0.0f, graph_->lane(bestLane).length);
    c.cruise = 1.0f + settings_.cruiseVariation * (2.0f * rng_.unit() - 1.0f);
    c.variant = variant;
    c.nextLane = pickNext(bestLane);
    place(c);
    const float room = settings_.carLength + settings_.minGap;
    for (auto& o : cars_)
        if (distance(o.position, c.position) < room) return false;
    if (hasObstacle_ && distance(flat(obstacle_), flat(c.position)) <
                            settings_.carLength * 0.5f + settings_.bikeHalfLength + 1.0f)
        return false;
    cars_.push_back(c);
    return true;
}

void TrafficSimulation::clear() {
    while (!cars_.empty()) removeAt(cars_.size() - 1);
}

// ---- step ----
void TrafficSimulation::step(float dt, Vec3 viewer, Vec3 viewerForward) {
    if (!graph_ || dt <= 0) return;
    time_ += dt;
    for (size_t i = cars_.size(); i-- > 0;)
        if (distance(cars_[i].position, viewer) > settings_.despawnDistance) removeAt(i);
    for (auto& c : cars_) drive(c, dt);
    // A car held up by the bike gives way once the player does not see it go.
    for (size_t i = cars_.size(); i-- > 0;)
        if (cars_[i].heldByBike >= settings_.giveWayTime &&
            !inSight(cars_[i].position, viewer, viewerForward))
            removeAt(i);
    spawnTimer_ += dt;
    while (spawnTimer_ >= settings_.spawnInterval) {
        spawnTimer_ -= settings_.spawnInterval;
        if (static_cast<int>(cars_.size()) < settings_.maxCars) trySpawn(viewer, viewerForward);
    }
}

// ---- spawning ----
bool TrafficSimulation::inSight(Vec3 p, Vec3 viewer, Vec3 viewerForward) const {
    const Vec3 heading = flat(viewerForward).normalized();
    const float cosSight = std::cos(settings_.sightHalfAngle * 3.14159265f / 180.0f);
    const Vec3 to = flat(p - viewer).normalized();
    return distance(p, viewer) < settings_.sightDistance && heading != Vec3{} &&
           dot(to, heading) > cosSight;
}

void TrafficSimulation::trySpawn(Vec3 viewer, Vec3 viewerForward) {
    std::vector<size_t> candidates;
    for (size_t i = 0; i < spawnPoints_.size(); ++i) {
        Vec3 p = graph_->pointAt(spawnPoints_[i].first, spawnPoints_[i].second);
        float d = distance(p, viewer);
        if (d < settings_.spawnMinDistance || d > settings_.spawnMaxDistance) continue;
        if (inSight(p, viewer, viewerForward)) continue;
        bool crowded = std::any_of(cars_.begin(), cars_.end(), [&](const TrafficCarState& c) {
            return distance(c.position, p) < settings_.spawnSpacing;
        });
        if (!crowded) candidates.push_back(i);
    }
    if (candidates.empty()) return;
    auto [lane, s] = spawnPoints_[candidates[static_cast<size_t>(
        rng_.below(static_cast<int>(candidates.size())))]];
    TrafficCarState c;
    c.id = nextId_++;
    c.lane = lane;
    c.s = s;
    c.cruise = 1.0f + settings_.cruiseVariation * (2.0f * rng_.unit() - 1.0f);
    c.variant = rng_.below(std::max(1, settings_.variants));
    c.nextLane = pickNext(lane);
    c.speed = graph_->lane(lane).speedLimit * c.cruise * 0.7f;
    place(c);
    cars_.push_back(c);
    spawned_.push_back(c.id);
}

int TrafficSimulation::pickNext(int lane) {
    const auto& n = graph_->lane(lane).next;
    return n.empty() ? -1 : n[static_cast<size_t>(rng_.below(static_cast<int>(n.size())))];
}

void TrafficSimulation::place(TrafficCarState& c) const {
    c.position = graph_->pointAt(c.lane, c.s);
    c.forward = graph_->directionAt(c.lane, c.s);
}

// ---- driving ----
// Bumper-to-bumper distance to the nearest car ahead, looking into every lane that can follow
// (a turn lane and the street after it), so diverging cars are not rear-ended.
float TrafficSimulation::gapAhead(const TrafficCarState& c, float& leaderSpeed) const {
    float best = kFar;
    leaderSpeed = 0;
    auto consider = [&](int lane, float offset, float minS) {
        for (auto& o : cars_) {
            if (o.id == c.id || o.lane != lane || o.s < minS) continue;
            if (lane == c.lane && o.s == c.s && o.id > c.id) continue;
            float g = offset + o.s - c.s - settings_.carLength;
            if (g < best) best = g, leaderSpeed = o.speed;
        }
    };
    consider(c.lane, 0, c.s);
    const TrafficLane& l = graph_->lane(c.lane);
    float offset = l.length;
    std::vector<int> level = l.next;
    for (int depth = 0; depth < 2 && best >= kFar && !level.empty(); ++depth) {
        std::vector<int> following;
        float longest = 0;
        for (int n : level) {
            consider(n, offset, 0);
            longest = std::max(longest, graph_->lane(n).length);
            for (int m : graph_->lane(n).next) following.push_back(m);
        }
        offset += longest;
        level = std::move(following);
    }
    return best;
}

// Bumper-to-bike distance when the bike is ahead of c within its path, else kFar.
float TrafficSimulation::gapToObstacle(const TrafficCarState& c, float& obstacleSpeed) const {
    obstacleSpeed = 0;
    if (!hasObstacle_ || std::fabs(obstacle_.y - c.position.y) > kBikeAboveOrBelow) return kFar;
    Vec3 fwd = flat(c.forward).normalized();
    Vec3 to = flat(obstacle_ - c.position);
    float along = dot(to, fwd);
    float lateral = (to - fwd * along).magnitude();
    const float front = settings_.carLength * 0.5f;
    if (along < front * 0.5f || along > settings_.bikeLookAhead + front ||
        lateral > settings_.laneHalfWidth)
        return kFar;
    obstacleSpeed = std::max(0.0f, dot(flat(obstacleVelocity_), fwd));
    return along - front - settings_.bikeHalfLength;
}

void TrafficSimulation::drive(TrafficCarState& c, float dt) {
    const TrafficSettings& k = settings_;
    const TrafficLane& l = graph_->lane(c.lane);
    float leaderSpeed = 0;
    float gap = gapAhead(c, leaderSpeed);
    float bikeSpeed = 0;
    const float bikeGap = gapToObstacle(c, bikeSpeed);
    const bool bikeLeads = bikeGap < gap;
    if (bikeLeads) gap = bikeGap, leaderSpeed = bikeSpeed;

    // A stop line ahead: the end of a street lane that leads into a junction.
    int junction = (l.junction < 0 && c.nextLane >= 0) ? graph_->lane(c.nextLane).junction : -1;
    float toLine = l.length - c.s - kLineMargin;
    if (junction >= 0 && !c.cleared) {
        if (toLine < kLineZone && c.speed < kStoppedSpeed) {
            if (c.arrival < 0) c.arrival = time_;
            c.waited += dt;
            if (c.waited >= k.junctionStopTime && junctionFree(c, junction)) c.cleared = true;
        }
        if (!c.cleared && toLine + k.minGap < gap) gap = toLine + k.minGap, leaderSpeed = 0;
    }

    // Car-following law: free-road acceleration towards the cruise speed, braking as the gap
    // closes relative to the gap wanted at the current speed and closing rate.
    float v0 = std::max(1.0f, l.speedLimit * c.cruise);
    float v = c.speed;
    float wanted =
        k.minGap + std::max(0.0f, v * k.timeHeadway +
                                      v * (v - leaderSpeed) /
                                          (2.0f * std::sqrt(k.acceleration * k.comfortBraking)));
    float g = std::max(gap, 0.1f);
    float acc = k.acceleration * (1.0f - std::pow(v / v0, 4.0f) - (wanted / g) * (wanted / g));
    acc = std::clamp(acc, -3.0f * k.comfortBraking, k.acceleration);
    v = std::max(0.0f, v + acc * dt);

    // Hard limits: never close the gap below half a metre, never pass an uncleared stop line.
    float advance = v * dt;
    float limit = std::max(0.0f, gap - 0.5f);
    if (junction >= 0 && !c.cleared) limit = std::min(limit, std::max(0.0f, toLine));
    if (advance > limit) advance = limit, v = limit / dt;
    c.speed = v;
    c.s += advance;
    const bool held = bikeLeads && v < kStoppedSpeed && bikeGap < k.minGap + 1.5f;
    c.heldByBike = held ? c.heldByBike + dt : 0.0f;

    while (c.s > graph_->lane(c.lane).length) {
        if (c.nextLane < 0) {
            c.s = graph_->lane(c.lane).length;
            c.speed = 0;
            break;
        }
        c.s -= graph_->lane(c.lane).length;
        bool intoJunction = graph_->lane(c.nextLane).junction >= 0;
        c.lane = c.nextLane;
        c.nextLane = pickNext(c.lane);
        c.cleared = intoJunction;  // a car inside a junction keeps its clearance until it leaves
        c.waited = 0;
        c.arrival = -1;
    }
    place(c);
}

// ---- junction rules ----
// A junction is free for c when no car from another approach is inside it or cleared to enter
// it, and no car from another approach has been waiting at its line for longer.
bool TrafficSimulation::junctionFree(const TrafficCarState& c, int junction) const {
    for (auto& o : cars_) {
        if (o.id == c.id || o.lane == c.lane) continue;
        const TrafficLane& ol = graph_->lane(o.lane);
        if (ol.junction == junction) {
            int incoming = ol.previous.empty() ? -1 : ol.previous.front();
            if (incoming != c.lane) return false;
            continue;
        }
        bool approaching =
            ol.junction < 0 && o.nextLane >= 0 && graph_->lane(o.nextLane).junction == junction;
        if (!approaching) continue;
        if (o.cleared) return false;
        if (o.arrival >= 0 && (o.arrival < c.arrival || (o.arrival == c.arrival && o.id < c.id)))
            return false;
    }
    return true;
}

// ---- hashing ----
uint64_t TrafficSimulation::stateHash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) h = (h ^ ((v >> (8 * i)) & 255u)) * 1099511628211ull;
    };
    auto mixf = [&](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        mix(u);
    };
    for (auto& c : cars_) {
        mix(static_cast<uint32_t>(c.id));
        mix(static_cast<uint32_t>(c.lane));
        mixf(c.s);
        mixf(c.speed);
    }
    return h;
}

}  // namespace mc
