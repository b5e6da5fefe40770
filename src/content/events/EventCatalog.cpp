// The city's events. Streets run along x and z every 90 m (from -360 to 360); the bike starts at
// (-87, 0, -150) facing north (+z). Yaw 0 faces +z, 90 faces +x.
#include "content/events/EventCatalog.h"

namespace mc {

namespace {
constexpr float kY = 0.6f;  // marker height above the road

std::vector<EventSpec> build() {
    std::vector<EventSpec> v;
    // ---- time trials ----
    EventSpec sprint{"TimeTrial", "1", "NORTH SPRINT", {-90, kY, -118}, 0};
    sprint.checkpoints = {{-90, 0, -40}, {-90, 0, 45}, {-60, 0, 90}, {20, 0, 90}, {90, 0, 130}};
    sprint.levels = {{2500, 500, 32}, {4000, 800, 27}, {6000, 1200, 23}};
    v.push_back(sprint);

    EventSpec loop{"TimeTrial", "2", "BLOCK LOOP", {-50, kY, -90}, 90};
    loop.lap = 2;
    loop.checkpoints = {{0, 0, -118}, {-35, 0, -180}, {-90, 0, -160}, {-90, 0, -112}, {-18, 0, -90}};
    loop.levels = {{4000, 800, 70}, {6500, 1200, 60}, {9000, 1800, 52}};
    v.push_back(loop);

    // ---- parkour (in the parking block, x -90..0, z 90..180) ----
    EventSpec park{"Parkour", "1", "SKY YARD", {-75, kY, 96}, 0};
    park.checkpoints = {{-75, 4.5f, 132}, {-75, 4.5f, 166}, {-36, 4.5f, 165}, {-35, 4.5f, 112}};
    park.levels = {{5000, 1000, 0, 0, 0, 0, 0, 1.0f},
                   {8000, 1500, 0, 0, 0, 0, 0, 1.4f},
                   {12000, 2200, 0, 0, 0, 0, 0, 1.8f}};
    v.push_back(park);

    // ---- street show (the plaza, x 0..90, z -90..0) ----
    EventSpec show{"StreetShow", "1", "PLAZA SMASH", {30, kY, -96}, 0};
    show.checkpoints = {{45, 0.6f, -74}};
    show.startYaw = 0;
    show.pointBoxes = {{30, 0.8f, -66}, {60, 0.8f, -66}, {75, 0.8f, -45}, {60, 0.8f, -22},
                       {30, 0.8f, -22}, {15, 0.8f, -45}, {45, 0.8f, -12}, {80, 0.8f, -80}};
    show.antiBoxes = {{45, 0.8f, -60}, {70, 0.8f, -32}, {20, 0.8f, -32}};
    show.levels = {{3000, 600, 45, 900}, {5000, 900, 40, 1500}, {7500, 1400, 35, 2100}};
    v.push_back(show);

    // ---- drift: timed in the jump park block (x 180..270, z 90..180), checkpoints around a block ----
    EventSpec driftTime{"DriftExtreme", "1", "SLIDE PARK", {190, kY, 84}, 90};
    driftTime.checkpoints = {{225, 0.6f, 128}};
    driftTime.startYaw = 0;
    driftTime.levels = {{3000, 600, 45, 10}, {5000, 900, 45, 20}, {7500, 1300, 45, 35}};
    v.push_back(driftTime);

    EventSpec driftRun{"DriftExtreme", "2", "CORNER KINGS", {110, kY, -90}, 90};
    driftRun.driftCheckpointMode = true;
    driftRun.checkpoints = {{180, 0, -118}, {150, 0, -180}, {90, 0, -160}, {90, 0, -112}};
    driftRun.levels = {{3500, 700, 0, 8}, {5500, 1000, 0, 15}, {8000, 1500, 0, 25}};
    v.push_back(driftRun);

    // ---- speed cameras on long straights, each level asks more ----
    EventSpec cam1{"SpeedCamera", "1", "SpeedCamera", {-180, kY, 20}, 0};
    cam1.levels = {{1000, 0, 0, 0, 1000, 1, 60}, {1500, 0, 0, 0, 1500, 1, 75}, {2000, 0, 0, 0, 2000, 2, 90}};
    v.push_back(cam1);
    EventSpec cam2{"SpeedCamera", "2", "SpeedCamera", {45, kY, 180}, 90};
    cam2.levels = {{2000, 0, 0, 0, 2000, 2, 90}, {3000, 0, 0, 0, 3000, 2, 105}, {4000, 0, 0, 0, 4000, 3, 120}};
    v.push_back(cam2);
    EventSpec cam3{"SpeedCamera", "3", "SpeedCamera", {270, kY, -45}, 180};
    cam3.levels = {{3000, 0, 0, 0, 3000, 3, 120}, {4500, 0, 0, 0, 4500, 3, 135}, {6000, 0, 0, 0, 6000, 4, 150}};
    v.push_back(cam3);
    return v;
}
}  // namespace

const std::vector<EventSpec>& EventCatalog::all() {
    static const std::vector<EventSpec> list = build();
    return list;
}

}  // namespace mc
