// MapKeeper: the data of one drivable map (on its template "MapObjects/<id>") and, on a card of
// the garage's map strip, the card's widgets and lock state.
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Image;
class Label;
class Node;

class MapKeeper final : public Component {
    MC_COMPONENT(MapKeeper)
public:
    std::string mapID;
    std::string mapTitle;
    int mapPrice = 0;
    std::string mapSceneName;
    Handle<Image> mapTexture;
    Handle<Node> lockedParent, unlockedParent;
    Handle<Label> titleLabel, bestScoreLabel, carBestLabel, totalDriftLabel, totalDriftKMLabel,
        costLabel;
    bool unlocked = false;
    MC_HANDLES(mapTexture, lockedParent, unlockedParent, titleLabel, bestScoreLabel, carBestLabel,
               totalDriftLabel, totalDriftKMLabel, costLabel)
};

}  // namespace mc
