// CityPropMeshes: low-poly street furniture and loose props, appended to merged meshes (lamps,
// trees, benches, bins, hydrants) or made once as shared meshes (cones, barriers, crates, coins).
#pragma once
#include <memory>
#include "platform/core/Vec.h"

namespace mc {

class Mesh;
class MeshBuilder;

class CityPropMeshes {
public:
    // Static furniture at p turned by yaw (degrees). Lamps: pole and arm into `solid`, the lit
    // head into `glow` and a pool of light on the road into `pool`; collision boxes into `hull`.
    static void lamp(MeshBuilder& solid, MeshBuilder& glow, MeshBuilder& pool, MeshBuilder& hull,
                     Vec3 p, float yaw);
    // Where the lit head of the lamp at p (turned by yaw) sits, for its light source.
    static Vec3 lampHead(Vec3 p, float yaw);
    static void tree(MeshBuilder& solid, MeshBuilder& hull, Vec3 p, float yaw);
    static void bench(MeshBuilder& solid, Vec3 p, float yaw);
    static void bin(MeshBuilder& solid, MeshBuilder& hull, Vec3 p);
    static void hydrant(MeshBuilder& solid, MeshBuilder& hull, Vec3 p);
    // Shared meshes of the loose props (made once, cached).
    static std::shared_ptr<Mesh> cone();
    static std::shared_ptr<Mesh> barrier();
    static std::shared_ptr<Mesh> crate();
    static std::shared_ptr<Mesh> coin();
    static std::shared_ptr<Mesh> diamond();
    static std::shared_ptr<Mesh> barrel();
    static std::shared_ptr<Mesh> boostPad();
    static std::shared_ptr<Mesh> mapScroll();
};

}  // namespace mc
