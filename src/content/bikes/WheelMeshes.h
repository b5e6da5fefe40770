// WheelMeshes: rims, tyres, brake discs and callipers. Rims and tyres are modelled as the
// outer half of a nominal wheel (axle along x, from x = 0 outwards, tyre radius kTireRadius):
// the two anchors of an axle (the second turned 180 degrees) together make the whole wheel, and
// a bike scales its anchors to its own wheel size.
#pragma once
#include <memory>
#include <string>

namespace mc {

class Mesh;

class WheelMeshes {
public:
    static constexpr float kTireRadius = 0.32f;
    static constexpr float kRimRadius = 0.2f;  // rim radius at rim scale 1
    static constexpr float kTireHalfWidth = 0.07f;
    static constexpr float kRimHalfWidth = 0.055f;

    // Rim scale of a tyre size ("010" 1.21 ... "070" 0.75; anything else 1).
    static float rimScale(const std::string& tireSizeID);
    // style: "spokes5", "spokes3", "disc", "wire", "spokes10", "turbine".
    static std::shared_ptr<Mesh> rim(const std::string& style);
    // Tyre of a size: submesh 0 sidewall ("tire_side"), 1 tread ("WheelsLOD").
    static std::shared_ptr<Mesh> tire(const std::string& tireSizeID);
    // Full disc centred on the origin (axle along x): submesh 0 "disk", 1 "diskDiffuse" carrier.
    static std::shared_ptr<Mesh> brakeDisc(float radius);
    static std::shared_ptr<Mesh> caliper();
};

}  // namespace mc
