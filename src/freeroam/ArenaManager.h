// ArenaManager: the set-up of an arena scene: game time runs and the player's car is built at
// carPosition when the object is created.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class ArenaManager final : public Component {
    MC_COMPONENT(ArenaManager)
public:
    Handle<Node> carPosition;
    MC_HANDLES(carPosition)
    void awake() override;
};

}  // namespace mc
