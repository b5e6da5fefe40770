// BikeMaterials: the shared car materials ("CarMaterials/..."), the per-bike brake-light
// materials, the skid-mark material and the bikes' own trim, rider, lamp and shadow materials.
// Materials are registered by path and made on first load; get() loads one by path.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mc {

class Material;

class BikeMaterials {
public:
    // Paths of the bikes' own (non-shared) materials.
    static constexpr const char* kTrim = "BikeMaterials/trim";          // vertex-coloured parts
    static constexpr const char* kRider = "BikeMaterials/rider";        // vertex-coloured suit
    static constexpr const char* kHeadLamp = "BikeMaterials/headlamp";  // lit lens
    static constexpr const char* kTailLamp = "BikeMaterials/taillamp";  // unlit red lens
    static constexpr const char* kBlobShadow = "BikeMaterials/blobShadow";
    static constexpr const char* kDust = "BikeMaterials/dust";
    static constexpr const char* kFlare = "BikeMaterials/flare";

    // The names below "CarMaterials/" in the order the assembly loads them.
    static const std::vector<std::string>& sharedNames();
    static void registerAll(const std::vector<std::string>& bikeIds);
    static std::shared_ptr<Material> get(const std::string& path);
    static std::shared_ptr<Material> shared(const std::string& name) {
        return get("CarMaterials/" + name);
    }
    static std::string brakeLightPath(const std::string& id) { return "BrakeLightMaterials/" + id; }
};

}  // namespace mc
