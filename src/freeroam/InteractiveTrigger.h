// InteractiveTrigger: names of the drive-controller operations a volume runs when the car
// enters and leaves it (empty or unknown names run nothing).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class InteractiveTrigger final : public Component {
    MC_COMPONENT(InteractiveTrigger)
public:
    std::string voidEnterName;
    std::string voidExitName;
};

}  // namespace mc
