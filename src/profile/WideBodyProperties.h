// WideBodyProperties: the width of a wide-body kit (content data).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class WideBodyProperties final : public Component {
    MC_COMPONENT(WideBodyProperties)
public:
    float width = 0;
};

}  // namespace mc
