// RimKeeper: the rims of one rim type (content data).
#pragma once
#include <string>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Node;

class RimKeeper final : public Component {
    MC_COMPONENT(RimKeeper)
public:
    std::string rimType;
    std::vector<Handle<Node>> rims;

    MC_HANDLES(rims)
};

}  // namespace mc
