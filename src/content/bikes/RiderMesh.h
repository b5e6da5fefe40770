// RiderMesh: the rider figure of a bike in three moving parts: the torso with the arms
// reaching the grips (origin at the hip), the helmeted head (origin at the neck) and one leg
// reaching its foot peg (origin at the hip joint). Suit colours follow the bike's palette.
#pragma once
#include <memory>

namespace mc {

class Mesh;
struct BikeSpec;
struct BikeLayout;
struct Vec3;

class RiderMesh {
public:
    // Neck position relative to the hip, in the torso's frame.
    static Vec3 neckOffset(const BikeLayout& lay);
    static std::shared_ptr<Mesh> torso(const BikeSpec& spec, const BikeLayout& lay);
    // Submesh 0 helmet shell, 1 visor.
    static std::shared_ptr<Mesh> head(const BikeSpec& spec);
    // side +1 right leg, -1 left leg.
    static std::shared_ptr<Mesh> leg(const BikeSpec& spec, const BikeLayout& lay, float side);
    // Where a limb of lengths l1, l2 from root to target bends, towards hint.
    static Vec3 bendPoint(Vec3 root, Vec3 target, float l1, float l2, Vec3 hint);
};

}  // namespace mc
