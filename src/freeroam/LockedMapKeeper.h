// LockedMapKeeper: the map a locked-map sign stands for.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class LockedMapKeeper final : public Component {
    MC_COMPONENT(LockedMapKeeper)
public:
    std::string mapName;
};

}  // namespace mc
