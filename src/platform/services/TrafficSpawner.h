// TrafficSpawner: placed under the player's car; hands its parent (the car) to the scene's
// traffic manager as the target around which traffic spawns, and clears it when removed.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class TrafficSpawner final : public Component {
    MC_COMPONENT(TrafficSpawner)
public:
    void start() override;
    void onDestroy() override;
};

}  // namespace mc
