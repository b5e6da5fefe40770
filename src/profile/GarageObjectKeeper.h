// GarageObjectKeeper: car places and camera centre of the garage rooms (content data).
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Node;

class GarageObjectKeeper final : public Component {
    MC_COMPONENT(GarageObjectKeeper)
public:
    std::vector<Handle<Node>> carPositionsGarage;
    std::vector<Handle<Node>> carPositionsGarage2;
    Handle<Node> garageOne;
    Handle<Node> garageTwo;
    Handle<Node> garageCameraCenter;

    MC_HANDLES(carPositionsGarage, carPositionsGarage2, garageOne, garageTwo, garageCameraCenter)
};

}  // namespace mc
