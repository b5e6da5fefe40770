// GirdItem: a cover of the nine-box prize grid; an opened cover hides its box.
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

}  // namespace mc
