// PlacedItem: a collectible item placed in the world removes itself when it is created if its
// profile flag (player prefix + item type + item id) is already 1.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class PlacedItem final : public Component {
    MC_COMPONENT(PlacedItem)
public:
    static std::string flagKey(const std::string& itemType, const std::string& itemID);
    void awake() override;
};

}  // namespace mc
