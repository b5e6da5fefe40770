// StartScene: the start screen — game clock running, the music on, the start loading bar.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class StartScene final : public Component {
    MC_COMPONENT(StartScene)
public:
    void start() override;
};

}  // namespace mc
