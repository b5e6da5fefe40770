// GarageMapStrip: the map cards in the scroll strip (title, picture, price, best score and drift
// total), selection by the card nearest the centre, unlocking with cash and starting a map.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Coroutine.h"
#include "platform/core/Handle.h"

namespace mc {

class MainGarageManager;
class MapKeeper;
class Node;

class GarageMapStrip {
public:
    explicit GarageMapStrip(MainGarageManager& g) : g_(g) {}

    void build();
    void ClickedMapArrowLeft();
    void ClickedMapArrowRight();
    void SetActiveMapArrows();
    void UnlockMap();
    void UnlockMapYes();
    void SelectMap();
    void centerOn(int index, bool animate);
    void fillUnlocked(MapKeeper& k);
    Coroutine UiCenterMap();
    Coroutine SelectMapCoroutine(std::string sceneName);
    // Picks the card nearest the centre (MapParentSizeSetter calls it every frame).
    void updateSelection();
    static float cardScale(float worldX);
    // The unlock button of the selected card: active for a locked map, shown as owned otherwise.
    void showUnlockButton(bool owned);

    std::vector<Handle<Node>> mapParents;
    std::vector<Handle<MapKeeper>> mapKeepers;
    int currentMapArrayNo = 0;
    bool built = false;

private:
    MainGarageManager& g_;
};

}  // namespace mc
