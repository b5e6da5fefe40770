// TimedDestroyerMultiple: removes its object `time` seconds (game time) after it was created;
// used on effect groups with several parts.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class TimedDestroyerMultiple final : public Component {
    MC_COMPONENT(TimedDestroyerMultiple)
public:
    float time = 0;
    void awake() override;
};

}  // namespace mc
