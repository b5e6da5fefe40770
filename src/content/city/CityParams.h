// CityParams: the tunable numbers of the generated world (grid, zones, water, traffic) and the
// hand-placed objects (diamonds, items, ramps, volumes ...), read from assets/city/*.json.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/core/Vec.h"

namespace mc {

class JsonReader;

struct CityRect {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

struct CityPlaced {
    std::string id;    // diamond id, item id, scene name, area name, tag ...
    std::string kind;  // item type, explosive tag, block kind
    Vec3 position;
    Vec3 size{1, 1, 1};
    float yaw = 0;
};

struct CityParams {
    uint64_t seed = 1;
    int blocksX = 8, blocksZ = 8;
    float blockPitch = 90, roadWidth = 12, sidewalk = 3.5f, laneOffset = 3.0f, speedLimit = 11;
    int chunkBlocks = 2;
    Vec2 downtownHeight{30, 78}, midHeight{14, 34}, outskirtHeight{7, 16};
    float lampSpacing = 30, cashPerStreet = 0.55f;
    int cashGroup = 4;
    std::vector<std::pair<int, int>> specialBlockIndex;  // (bx, bz), kind in specialBlockKind
    std::vector<std::string> specialBlockKind;

    CityRect port{{430, -330}, {800, 330}};
    CityRect airport{{-560, 450}, {420, 900}};
    CityRect offroad{{-1020, -320}, {-440, 330}};
    float offroadHeightScale = 26;
    int offroadResolution = 97;
    float waterLevel = -1.6f;
    CityRect water{{-1400, -800}, {1200, 1300}};
    int trafficMaxCars = 12;
    float trafficSpawnMin = 70, trafficSpawnMax = 170, trafficDespawn = 230;

    // Hand placements.
    CityPlaced carStart{"", "", {-87, 0.6f, -150}};
    std::vector<CityPlaced> shopEntrances, diamonds, items, speedBoosts, explosives, crates, ramps,
        noGravityZones, cashBonusAreas;
    std::vector<Vec3> cinematicCameras;

    // Half extent of the city ground (junction grid plus the outer road).
    float cityHalfX() const { return blocksX * blockPitch * 0.5f; }
    float cityHalfZ() const { return blocksZ * blockPitch * 0.5f; }
    std::string blockKind(int bx, int bz) const;

    // Reads assets/city/layout.json and placements.json below the assets folder. A missing or
    // malformed file, or a field of the wrong type or out of its range, keeps the defaults above
    // with one log line naming the file, the field and the allowed range.
    static CityParams load();
    static CityParams fromJsonText(const std::string& layout, const std::string& placements);
    static CityParams fromReaders(const JsonReader& layout, const JsonReader& placements);
};

}  // namespace mc
