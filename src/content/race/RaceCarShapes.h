// RaceCarShapes: the low-poly bodies of the four race-car styles ("coupe", "prototype",
// "touring", "roadster"): painted body with wheel arches, glasshouse, lamps' housings, wings,
// and the wheel, interior and gauge meshes. Car frame: x right, y up, z forward, ground at y 0.
#pragma once
#include <memory>
#include <string>
#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace mc {

class Mesh;

struct RaceCarLayout {
    static constexpr float kWheelBase = 2.6f;  // front axle at +1.3, rear at -1.3
    static constexpr float kTrack = 1.62f;
    static constexpr float kWheelRadius = 0.34f;
    static constexpr float kWheelWidth = 0.27f;
    static constexpr float kHalfLength = 2.2f;
    static constexpr float kHalfWidth = 0.9f;
};

class RaceCarShapes {
public:
    // Submesh 0 painted body (vertex colours), submesh 1 glass.
    static std::shared_ptr<Mesh> body(const std::string& style, Color paint, Color accent);
    static std::shared_ptr<Mesh> wheel(Color rim);
    static std::shared_ptr<Mesh> lamps(Color colour, float z, float y, float halfSpread);
    // Cockpit seen from outside (seat, dash block) and the detailed dashboard.
    static std::shared_ptr<Mesh> interiorLow(Vec3 eye);
    static std::shared_ptr<Mesh> interiorHi(Vec3 eye);
    static std::shared_ptr<Mesh> needle();
    static std::shared_ptr<Mesh> steeringWheel();
    // The driver's eye height for a style (the roof line differs).
    static Vec3 eye(const std::string& style);
};

}  // namespace mc
