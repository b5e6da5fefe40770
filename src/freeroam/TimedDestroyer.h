// TimedDestroyer: removes its object `time` seconds (game time) after it was created.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class TimedDestroyer final : public Component {
    MC_COMPONENT(TimedDestroyer)
public:
    float time = 0;
    void awake() override;
};

}  // namespace mc
