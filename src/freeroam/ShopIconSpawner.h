// ShopIconSpawner: creates the map icon "Misc/" + iconNameToSpawn at its own position, without
// rotation, as its child, when it is created.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class ShopIconSpawner final : public Component {
    MC_COMPONENT(ShopIconSpawner)
public:
    std::string iconNameToSpawn;
    void awake() override;
};

}  // namespace mc
