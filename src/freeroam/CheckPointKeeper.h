// CheckPointKeeper: the ordered checkpoints of a challenge course (placed objects of the course).
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class CheckPointKeeper final : public Component {
    MC_COMPONENT(CheckPointKeeper)
public:
    std::vector<Handle<Node>> checkpoints;

    MC_HANDLES(checkpoints)
};

}  // namespace mc
