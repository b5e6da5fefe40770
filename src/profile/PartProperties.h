// PartProperties: identifier, price and display name of a selectable rim, tyre, spoiler or hood.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class PartProperties final : public Component {
    MC_COMPONENT(PartProperties)
public:
    std::string partNo;
    int price = 0;
    std::string name;
};

}  // namespace mc
