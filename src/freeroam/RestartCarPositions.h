// RestartCarPositions: the points (position and rotation) a restart volume puts the car back on.
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class RestartCarPositions final : public Component {
    MC_COMPONENT(RestartCarPositions)
public:
    std::vector<Handle<Node>> restartPositions;

    MC_HANDLES(restartPositions)
};

}  // namespace mc
