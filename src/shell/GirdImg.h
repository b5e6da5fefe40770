// GirdImg: the prize image under a cover of the prize grid (its type and amount).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class GirdImg final : public Component {
    MC_COMPONENT(GirdImg)
public:
    int id = 0;
    int type = 0;  // 1 coins, 2 stamina
    int state = 0;
    int reward = 0;
};

}  // namespace mc
