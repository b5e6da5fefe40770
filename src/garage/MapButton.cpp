// MapButton: a map card's button.
#include "garage/MapButton.h"
#include "garage/ClickBinding.h"
#include "garage/MainGarageManager.h"
#include "garage/MapKeeper.h"
#include "platform/core/Node.h"

namespace mc {

// Lets a click on a map card ask for its map to be unlocked, but only when that card is the
// strip's selected one; awake binds the click to OnClick.
void MapButton::awake() { onButtonClick(this, &MapButton::OnClick); }

void MapButton::declareOperations(Operations& ops) { ops.add("OnClick", &MapButton::OnClick); }

void MapButton::OnClick() {
    MainGarageManager* g = mgm.get();
    const MapKeeper* mine = node()->getComponent<MapKeeper>();
    if (!g || !mine) return;
    const auto& keepers = g->mapStrip.mapKeepers;
    const int i = g->mapStrip.currentMapArrayNo;
    // Also covers an empty strip, where index 0 fails against size 0.
    if (i < 0 || i >= static_cast<int>(keepers.size())) return;
    const MapKeeper* selected = keepers[static_cast<size_t>(i)].get();
    if (!selected || selected->mapID != mine->mapID) return;  // only the selected card
    // Stored first, because UnlockMap takes no price as an argument.
    g->currentPrice = mine->mapPrice;
    g->mapStrip.UnlockMap();
}

}  // namespace mc
