// GirdItem and GirdImg: a cover of the nine-box prize grid and the prize image under it.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class GirdItem final : public Component {
    MC_COMPONENT(GirdItem)
public:
    int id = 0;
    int state = 0;  // 1: opened (the cover is gone)
    Handle<Node> box;
    MC_HANDLES(box)
    void SetState(int s);
};

class GirdImg final : public Component {
    MC_COMPONENT(GirdImg)
public:
    int id = 0;
    int type = 0;  // 1 coins, 2 stamina
    int state = 0;
    int reward = 0;
};

}  // namespace mc
