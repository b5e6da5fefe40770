// TrafficSimulation: moves traffic cars along the lanes of a TrafficLaneGraph around a viewer.
// Cars keep a safe gap to the car ahead (a car-following law), stop at each junction's stop
// line and cross one approach at a time in order of arrival, spawn out of the viewer's sight and
// are removed beyond a radius. Pure logic (no nodes, no physics), deterministic for a seed.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>
#include "platform/core/Vec.h"
#include "platform/services/TrafficRandom.h"

namespace mc {

class TrafficLaneGraph;

struct TrafficSettings {
    int maxCars = 12;
    float spawnMinDistance = 70;  // metres from the viewer
    float spawnMaxDistance = 170;
    float despawnDistance = 230;
    float sightHalfAngle = 75;   // degrees either side of the viewer's heading
    float sightDistance = 150;   // points ahead nearer than this are in sight
    float spawnSpacing = 18;     // no spawn this close to another car
    float spawnInterval = 0.3f;  // seconds between spawn attempts
    float carLength = 4.6f;
    float minGap = 2.5f;            // bumper-to-bumper gap at a standstill
    float timeHeadway = 1.3f;       // seconds of gap kept at speed
    float acceleration = 2.2f;      // m/s^2
    float comfortBraking = 4.0f;    // m/s^2
    float junctionStopTime = 0.5f;  // seconds stopped at the line before crossing
    float cruiseVariation = 0.15f;  // cruise speed = limit * (1 +- this)
    int variants = 1;               // number of car looks to choose from
    uint64_t seed = 1;
};

struct TrafficCarState {
    int id = 0;
    int lane = 0;
    int nextLane = -1;
    float s = 0;       // metres along the lane
    float speed = 0;   // m/s
    float cruise = 0;  // preferred speed factor on the lane's limit
    int variant = 0;
    float waited = 0;      // seconds stopped at the current stop line
    float arrival = -1;    // time of arrival at the stop line, -1 when not waiting
    bool cleared = false;  // allowed to cross the junction ahead
    Vec3 position;
    Vec3 forward{0, 0, 1};
};

class TrafficSimulation {
public:
    TrafficSimulation(std::shared_ptr<const TrafficLaneGraph> graph, TrafficSettings settings);
    ~TrafficSimulation();

    // One step of dt seconds with the viewer (the player) at viewer, heading viewerForward.
    void step(float dt, Vec3 viewer, Vec3 viewerForward);

    const std::vector<TrafficCarState>& cars() const { return cars_; }
    const TrafficCarState* car(int id) const;
    const TrafficSettings& settings() const { return settings_; }
    const TrafficLaneGraph& graph() const { return *graph_; }
    // Ids of the cars spawned / removed since the last call (the scene side mirrors them).
    std::vector<int> takeSpawned();
    std::vector<int> takeRemoved();
    // Takes a car out of lane control (it was hit and now moves freely); reported as removed.
    void release(int id);
    // Removes every car (reported as removed).
    void clear();
    // Order-dependent hash of every car's lane, position and speed (determinism checks).
    uint64_t stateHash() const;
    float time() const { return time_; }

private:
    void trySpawn(Vec3 viewer, Vec3 viewerForward);
    void drive(TrafficCarState& c, float dt);
    float gapAhead(const TrafficCarState& c, float& leaderSpeed) const;
    bool junctionFree(const TrafficCarState& c, int junction) const;
    int pickNext(int lane);
    void removeAt(size_t i);
    void place(TrafficCarState& c) const;

    std::shared_ptr<const TrafficLaneGraph> graph_;
    TrafficSettings settings_;
    TrafficRandom rng_;
    std::vector<TrafficCarState> cars_;
    std::vector<int> spawned_, removed_;
    std::vector<std::pair<int, float>> spawnPoints_;  // street lane, distance (every 10 m)
    float spawnTimer_ = 0;
    float time_ = 0;
    int nextId_ = 1;
};

}  // namespace mc
