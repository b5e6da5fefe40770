// TrafficSystem: the traffic manager's component. Each physics step it advances a
// TrafficSimulation around the target (the player's car), mirrors its cars as nodes made from
// the car templates below carTemplatesFolder (kinematic bodies moved along the lanes), frees a
// car that the player hits (it becomes a dynamic body), puts a knocked car back on the nearest lane
// once it has come to rest (kRejoinAfterRest) so that it and the traffic behind it go on, clears
// one that finds no lane to rejoin (kClearAfterRest), and removes far cars. Lane cars brake for
// the player's bike in their path instead of pushing it.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/services/TrafficSimulation.h"

namespace mc {

class Template;

class TrafficLaneGraph;

class TrafficSystem final : public Component {
    MC_COMPONENT(TrafficSystem)
public:
    std::shared_ptr<const TrafficLaneGraph> roads;
    TrafficSettings settings;
    std::string carTemplatesFolder;                 // resource folder of the car templates
    Handle<Node> target;                            // the player's car; no traffic runs without one
    static constexpr float kRejoinAfterRest = 1.5f;  // seconds
    static constexpr float kClearAfterRest = 8.0f;   // seconds at rest without a lane to rejoin

    MC_HANDLES(target)
    TrafficSystem() = default;
    // A copy (of a template) takes the configuration, never the running traffic.
    TrafficSystem(const TrafficSystem& o)
        : Component(o),
          roads(o.roads),
          settings(o.settings),
          carTemplatesFolder(o.carTemplatesFolder),
          target(o.target) {}
    void fixedUpdate() override;
    void onDestroy() override;

    // The traffic manager of the scene, or nullptr.
    static TrafficSystem* find();
    void setTarget(Node* t) { target = t; }
    // Shows or hides every traffic car (with the city); hidden traffic does not move or spawn.
    void setCarsVisible(bool visible);
    bool carsVisible() const { return visible_; }
    int carCount() const { return static_cast<int>(cars_.size()); }
    std::vector<Node*> carNodes() const;
    const TrafficSimulation* simulation() const { return sim_.get(); }

private:
    struct Car {
        int id;
        Handle<Node> node;
        bool free;
        float resting = 0;  // seconds a knocked car has stood still
        int variant = 0;
    };
    void spawnNodes();
    void freeHitCars();
    // Free car c at rest: back under lane control, or true when it is to be removed.
    bool settleFreeCar(Car& c, Node* n);
    Node* makeCar(const TrafficCarState& s);
    std::unique_ptr<TrafficSimulation> sim_;
    std::vector<std::shared_ptr<Template>> templates_;  // held: unloading unused assets keeps them
    std::vector<Car> cars_;
    bool visible_ = true;
};

}  // namespace mc
