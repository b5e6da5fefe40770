// DiamondProperties: the identifier of a placed diamond ("DiamondCollected" + id in the profile).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class DiamondProperties final : public Component {
    MC_COMPONENT(DiamondProperties)
public:
    std::string diamondID;
};

}  // namespace mc
