// VinylTextures: the generated vinyl textures of the three families ("Vinyls/Camouflage/",
// "Vinyls/Colorful/", "Vinyls/Plain/"). Texture "000" of each family is plain white (no
// vinyl); the others are deterministic 256x256 patterns laid over the body paint.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace mc {

class Texture;

class VinylTextures {
public:
    static constexpr int kSize = 256;
    static const std::vector<std::string>& families();  // "Camouflage", "Colorful", "Plain"
    static int patternCount();                          // textures per family, "000" included
    // Texture `index` of a family (0 = plain white); nullptr for an unknown family or index.
    static std::shared_ptr<Texture> make(const std::string& family, int index);
    static void registerAll();
};

}  // namespace mc
