// PlacedDiamond: a diamond placed in the world removes itself when it is created if the profile
// already holds it ("DiamondCollected" + its id is 1), so each diamond is taken once per profile.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class PlacedDiamond final : public Component {
    MC_COMPONENT(PlacedDiamond)
public:
    // Whether the diamond of that id is already collected.
    static bool collected(const std::string& diamondID);
    void awake() override;
};

}  // namespace mc
