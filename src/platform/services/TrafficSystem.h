// TrafficSystem: the traffic manager's component. Each physics step it advances a
// TrafficSimulation around the target (the player's car), mirrors its cars as nodes made from
// the car templates below carTemplatesFolder (kinematic bodies moved along the lanes), frees a
// car that the player hits (it becomes a dynamic body), clears a knocked car off the road once it
// has come to rest (kClearAfterRest) so that the traffic behind it goes on, and removes far cars.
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
    static constexpr float kClearAfterRest = 3.0f;  // seconds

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
    };
    void spawnNodes();
    Node* makeCar(const TrafficCarState& s);
    std::unique_ptr<TrafficSimulation> sim_;
    std::vector<std::shared_ptr<Template>> templates_;  // held: unloading unused assets keeps them
    std::vector<Car> cars_;
    bool visible_ = true;
};

}  // namespace mc
