// TrafficSimulation: moves traffic cars along the lanes of a TrafficLaneGraph around a viewer.
// Cars keep a safe gap to the car ahead (a car-following law), stop at each junction's stop
// line and cross one approach at a time in order of arrival, spawn out of the viewer's sight and
// are removed beyond a radius. Cars also brake for the player's bike standing or riding in their
// lane (they never drive into it); a car held up by it for giveWayTime gives way: it is removed
// once out of the viewer's sight and the spawner brings traffic back out of sight. Pure logic (no nodes, no physics), deterministic for a seed.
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
    float bikeHalfLength = 1.1f;    // metres from the bike's centre to its ends
    float laneHalfWidth = 1.7f;     // the bike this far to the side of a car's path is in its way
    float bikeLookAhead = 35;       // metres ahead that a car looks for the bike
    float giveWayTime = 6;          // seconds held at a standstill by the bike before giving way
    float rejoinDistance = 8;       // a knocked car this near a lane can rejoin it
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
    float heldByBike = 0;  // seconds stopped close behind the bike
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
    // The player's bike (position and velocity) that lane cars brake for; cleared by clearObstacle.
    void setObstacle(Vec3 position, Vec3 velocity);
    void clearObstacle() { hasObstacle_ = false; }
    // Puts a released car (id kept) back under lane control on the street lane nearest to
    // position, preferring lanes that run along forward, at a standstill. False when no lane is
    // within rejoinDistance or the spot is taken by another car or the bike.
    bool rejoin(int id, int variant, Vec3 position, Vec3 forward);
    // Takes a car out of lane control (it was hit and now moves freely); reported as removed.
    void release(int id);
    // Removes every car (reported as removed).
    void clear();
    // Order-dependent hash of every car's lane, position and speed (determinism checks).
    uint64_t stateHash() const;
    float time() const { return time_; }

private:
    void trySpawn(Vec3 viewer, Vec3 viewerForward);
    // Within the viewer's sight cone (sightHalfAngle, sightDistance).
    bool inSight(Vec3 p, Vec3 viewer, Vec3 viewerForward) const;
    void drive(TrafficCarState& c, float dt);
    float gapAhead(const TrafficCarState& c, float& leaderSpeed) const;
    float gapToObstacle(const TrafficCarState& c, float& obstacleSpeed) const;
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
    Vec3 obstacle_, obstacleVelocity_;
    bool hasObstacle_ = false;
    float spawnTimer_ = 0;
    float time_ = 0;
    int nextId_ = 1;
};

}  // namespace mc
