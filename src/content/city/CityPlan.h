// CityPlan: the deterministic layout of the city zone computed from CityParams: the street
// grid and its junctions, the traffic lanes, the blocks with their buildings, street lamps,
// street furniture and the cash spots. Plain data; CityZoneBuilder turns it into nodes.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "content/city/CityParams.h"
#include "platform/services/TrafficRandom.h"

namespace mc {

class TrafficLaneGraph;

struct CityStreet {
    int from = 0, to = 0;  // junction indices
    Vec3 a, b;             // junction centres
    int chunk = 0;
};

struct CityBuilding {
    Vec3 base;      // centre of the footprint at ground level
    Vec3 size;      // width (x), height (y), depth (z)
    int style = 0;  // facade style (atlas row)
    int roof = 0;   // 0 flat, 1 flat with plant box, 2 pitched, 3 stepped tower
    int chunk = 0;
};

struct CityBlock {
    int bx = 0, bz = 0;
    Vec2 min, max;     // kerb outline (the raised pavement)
    std::string kind;  // "buildings", "park", "plaza", "parking", "jumpPark", "garage"
    int chunk = 0;
};

struct CityPropSpot {
    Vec3 position;
    float yaw = 0;
    std::string kind;  // "lamp", "tree", "bench", "bin", "cone", "barrier", "hydrant"
    int chunk = 0;
};

class CityPlan {
public:
    explicit CityPlan(const CityParams& params);

    const CityParams& params() const { return params_; }
    const std::vector<Vec3>& junctions() const { return junctions_; }
    const std::vector<CityStreet>& streets() const { return streets_; }
    const std::vector<CityBlock>& blocks() const { return blocks_; }
    const std::vector<CityBuilding>& buildings() const { return buildings_; }
    const std::vector<CityPropSpot>& props() const { return props_; }
    const std::vector<Vec3>& cashSpots() const { return cash_; }
    std::shared_ptr<const TrafficLaneGraph> lanes() const { return lanes_; }
    int chunkCount() const { return chunksX_ * chunksZ_; }
    int chunkAt(Vec3 p) const;
    // Centre of a junction of the grid (ix in 0..blocksX, iz in 0..blocksZ).
    Vec3 junctionAt(int ix, int iz) const;
    int junctionIndex(int ix, int iz) const { return iz * (params_.blocksX + 1) + ix; }

private:
    void layStreets();
    void layLanes();
    void layBlocks();
    void layBuildings(const CityBlock& b);
    void layStreetside();
    void addProp(Vec3 p, float yaw, const char* kind);

    CityParams params_;
    int chunksX_ = 1, chunksZ_ = 1;
    std::vector<Vec3> junctions_;
    std::vector<CityStreet> streets_;
    std::vector<CityBlock> blocks_;
    std::vector<CityBuilding> buildings_;
    std::vector<CityPropSpot> props_;
    std::vector<Vec3> cash_;
    std::shared_ptr<TrafficLaneGraph> lanes_;
    TrafficRandom rng_;
};

}  // namespace mc
