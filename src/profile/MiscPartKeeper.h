// MiscPartKeeper: steering wheel and speedometer anchors of a car model (content data).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class MiscPartKeeper final : public Component {
    MC_COMPONENT(MiscPartKeeper)
public:
    Handle<Node> steeringWheel;
    Handle<Node> speedometerParent;

    MC_HANDLES(steeringWheel, speedometerParent)
};

}  // namespace mc
