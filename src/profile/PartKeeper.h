// PartKeeper: the full part sets of a car model (data for the car's content; not read by game code).
#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Node;

class PartKeeper final : public Component {
    MC_COMPONENT(PartKeeper)
public:
    std::string carPartNo;
    Handle<Node> partsParent;
    std::vector<Handle<Node>> wheelPositions;
    std::vector<Handle<Node>> hoods;
    std::vector<Handle<Node>> backBumpers;
    std::vector<Handle<Node>> frontBumpers;
    std::vector<Handle<Node>> sidePanels;
    std::vector<Handle<Node>> wideBodies;
    std::vector<Handle<Node>> windows;
    Handle<Node> roofScoopsParent;

    MC_HANDLES(partsParent, wheelPositions, hoods, backBumpers, frontBumpers, sidePanels,
               wideBodies, windows, roofScoopsParent)
};

}  // namespace mc
