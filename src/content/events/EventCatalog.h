// EventCatalog: the challenge events and speed cameras of the city: where each marker stands,
// its course (checkpoints, boxes) and what each level asks and pays.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Vec.h"

namespace mc {

struct EventLevelSpec {
    int winCash = 0;
    int loseCash = 0;
    float time = 0;       // seconds (timed kinds)
    int points = 0;       // street-show or drift points to reach
    int cashReward = 0;   // speed cameras: shown and counted for level points
    int cupReward = 0;
    float requiredSpeed = 0;  // speed cameras, km/h
    float hazard = 1;     // parkour: speed of the moving obstacles
};

struct EventSpec {
    std::string type;  // "TimeTrial", "Parkour", "StreetShow", "DriftExtreme", "SpeedCamera"
    std::string no;
    std::string name;
    Vec3 position;     // the marker (and the start of marker-started courses)
    float yaw = 0;
    int lap = 0;
    bool driftCheckpointMode = false;
    std::vector<Vec3> checkpoints;  // world positions, in order
    float startYaw = 0;             // heading at the first checkpoint (courses starting there)
    std::vector<Vec3> pointBoxes, antiBoxes;
    std::vector<EventLevelSpec> levels;
};

class EventCatalog {
public:
    static const std::vector<EventSpec>& all();
};

}  // namespace mc
