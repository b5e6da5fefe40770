// MiscMaterials: the shared materials of the free-roam effects and markers, one resource path
// each (solid vertex-coloured, glowing, fire and smoke particles).
#pragma once
#include <memory>

namespace mc {

class Material;

class MiscMaterials {
public:
    static constexpr const char* kSolid = "Misc/Materials/Solid";  // "Standard", vertex colours
    static constexpr const char* kGlow = "Misc/Materials/Glow";    // "SelfIllumin", vertex colours
    static constexpr const char* kFire = "Misc/Materials/Fire";    // additive particles
    static constexpr const char* kSmoke = "Misc/Materials/Smoke";  // blended particles
    static constexpr const char* kSpark = "Misc/Materials/Spark";  // small additive particles

    static void registerAll();
    // The material at one of the paths above (nullptr when it is not registered).
    static std::shared_ptr<Material> get(const char* path);
};

}  // namespace mc
