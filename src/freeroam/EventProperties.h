// EventProperties: the data of an event or speed-camera marker (kind, number, name, rewards,
// stake, time limit, point target, laps, drift mode and the map cursors that point at it).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class EventProperties final : public Component {
    MC_COMPONENT(EventProperties)
public:
    std::string eventType;  // "TimeTrial", "Parkour", "StreetShow", "DriftExtreme", "SpeedCamera"
    std::string eventNo;
    std::string eventName;
    int cashReward = 0;
    int cupReward = 0;
    float time = 0;  // seconds
    int requiredPointsToComplete = 0;
    bool freeMode = false;
    bool driftCheckpointMode = false;
    int lap = 0;
    int winCash = 0;
    int loseCash = 0;
    Handle<Node> cursorForMap;
    Handle<Node> cursorForMiniMap;

    MC_HANDLES(cursorForMap, cursorForMiniMap)
};

}  // namespace mc
