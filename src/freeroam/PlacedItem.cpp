// PlacedItem: self-removal of an item the profile already holds.
#include "freeroam/PlacedItem.h"
#include "freeroam/ItemProperties.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"
#include "profile/TheManager.h"

namespace mc {

// Joins the parts without separators: prefix "P1_", type "Wheel" and ID "3" give "P1_Wheel3". The
// prefix keeps each player's flags apart.
std::string PlacedItem::flagKey(const std::string& itemType, const std::string& itemID) {
    return TheManager::currentPlayerName + itemType + itemID;
}

void PlacedItem::awake() {
    auto* data = node()->getComponent<ItemProperties>();
    // An item without data stays in the world, as does one whose flag holds anything but 1.
    if (!data || Prefs::getInt(flagKey(data->itemType, data->itemID)) != 1) return;
    node()->setActive(false);
    destroy(node());
}

}  // namespace mc
