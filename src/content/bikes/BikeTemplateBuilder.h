// BikeTemplateBuilder: makes the template trees of one bike model: the drivable bike
// ("CarPrefabs/<id>_Car": visuals, physics, vehicle controller, the car data components, lights,
// camera mounts, sounds) and the simple menu parts object ("CarPartsSimple/<id>_PartsSimple").
#pragma once
#include <functional>

namespace mc {

class Node;
struct BikeSpec;

class BikeTemplateBuilder {
public:
    using RootDecorator = std::function<void(Node& root, const BikeSpec& spec)>;
    // Runs on the root of every drivable bike template made afterwards (game code adds its
    // own components there, e.g. the bike's trigger handler).
    static void addRootDecorator(RootDecorator d);
    static Node* buildCar(const BikeSpec& spec);
    static Node* buildPartsSimple(const BikeSpec& spec);
};

}  // namespace mc
