// PartKeeperSimple: the parts anchor and the four wheel anchors of a car (front left, front
// right, rear left, rear right), plus the roof-scoop anchor.
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Node;

class PartKeeperSimple final : public Component {
    MC_COMPONENT(PartKeeperSimple)
public:
    Handle<Node> partsParentPosition;
    std::vector<Handle<Node>> wheelPositions;  // FL, FR, RL, RR
    Handle<Node> roofScoopPosition;

    MC_HANDLES(partsParentPosition, wheelPositions, roofScoopPosition)
};

}  // namespace mc
