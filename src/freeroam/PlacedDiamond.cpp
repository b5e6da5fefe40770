// PlacedDiamond: self-removal of a diamond the profile already holds.
#include "freeroam/PlacedDiamond.h"
#include "freeroam/DiamondProperties.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"

namespace mc {

bool PlacedDiamond::collected(const std::string& diamondID) {
    return Prefs::getInt("DiamondCollected" + diamondID) == 1;
}

void PlacedDiamond::awake() {
    auto* data = node()->getComponent<DiamondProperties>();
    if (!data || !collected(data->diamondID)) return;
    node()->setActive(false);
    destroy(node());
}

}  // namespace mc
