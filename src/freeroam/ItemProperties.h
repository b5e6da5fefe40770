// ItemProperties: type and identifier of a placed collectible item (profile flag type + id).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class ItemProperties final : public Component {
    MC_COMPONENT(ItemProperties)
public:
    std::string itemType;
    std::string itemID;
};

}  // namespace mc
