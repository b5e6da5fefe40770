// BikeBodyMesh: generates the frame-mounted body of a bike (frame, engine, tank, seat, tail,
// fairings, exhaust, lamps) and the steering group (forks, bars, mudguard, lamp) as meshes
// whose submeshes follow BodySlot; materialPaths() gives the material of each slot.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Vec.h"

namespace mc {

class Mesh;
struct BikeSpec;
struct BikeLayout;

enum BodySlot { kPaint, kTrim, kRoof, kHood, kGlass, kBrake, kHeadLamp, kAmber, kSlotCount };

class BikeBodyMesh {
public:
    static std::vector<std::string> materialPaths(const std::string& bikeId);
    // Body in bike space.
    static std::shared_ptr<Mesh> body(const BikeSpec& spec, const BikeLayout& lay);
    // Steering group in the space of the steering pivot (bike space minus lay.headTop).
    static std::shared_ptr<Mesh> fork(const BikeSpec& spec, const BikeLayout& lay);
    // The open ends of the silencers in bike space (where the nitro flames come out).
    static std::vector<Vec3> exhaustTips(const BikeSpec& spec, const BikeLayout& lay);
};

}  // namespace mc
