// RaceMaterials: the materials of the circuit and the race cars, by resource path.
#pragma once
#include <memory>

namespace mc {

class Material;

class RaceMaterials {
public:
    static constexpr const char* kVertexLit = "Race/Materials/VertexLit";   // vertex colours
    static constexpr const char* kPaint = "Race/Materials/Paint";           // glossy car paint
    static constexpr const char* kGlass = "Race/Materials/Glass";
    static constexpr const char* kGlow = "Race/Materials/Glow";             // lamps, vertex colours
    static constexpr const char* kStartRed = "Race/Materials/StartLightRed";
    static constexpr const char* kStartGreen = "Race/Materials/StartLightGreen";
    static constexpr const char* kStartLamp = "Race/Materials/StartLamp";

    static void registerAll();
    static std::shared_ptr<Material> get(const char* path);
    static std::shared_ptr<Material> vertexLit() { return get(kVertexLit); }
};

}  // namespace mc
