// CityOffroadBuilder: the off-road zone: a height-map terrain (mesh plus TerrainCollider with
// four painted textures: 0 sand, 1 grass, 2 rock, 3 dune sand), its pickups and ramps.
#pragma once
#include <vector>

namespace mc {

class Node;
struct CityParams;

class CityOffroadBuilder {
public:
    static Node* build(const CityParams& p);  // template root "offroadParent"
    // Normalised heights (resolution^2, row by row along z) and the painted weights (4 per sample).
    static void terrain(const CityParams& p, std::vector<float>& heights,
                        std::vector<float>& weights);
};

}  // namespace mc
