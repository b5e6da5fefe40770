// MiscMaterials: material factories and the soft particle textures they use.
#include "content/misc/MiscMaterials.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include "content/SoftSpotTexture.h"
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Registers a factory for each material path and hands the materials out by path through the
// resource system. The particle materials differ in shader and in the soft spot texture they are
// given, while the colours come from the vertices or particles because the tints are white.
std::shared_ptr<Material> particles(const char* shader, Color tint, std::shared_ptr<Texture> tex) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(tint);
    // Set under both names, so the tint reaches a shader that reads either one.
    m->setColor("_TintColor", tint);
    m->setMainTexture(std::move(tex));
    m->renderQueue = 3000;
    return m;
}

// The stored function owns its copy of the factory, which has to outlive this call.
void reg(const char* path, std::function<std::shared_ptr<Material>()> make) {
    Resources::registerAsset(path, [make] { return make(); });
}

}  // namespace

void MiscMaterials::registerAll() {
    reg(kSolid, [] {
        auto m = std::make_shared<Material>("Standard");
        m->setColor(Color::white());
        m->setFloat("_Glossiness", 0.35f);
        m->setFloat("_Metallic", 0.0f);
        return m;
    });
    reg(kGlow, [] {
        auto m = std::make_shared<Material>("SelfIllumin");
        m->setColor(Color::white());
        m->setFloat("_Intensity", 0.8f);
        return m;
    });
    reg(kFire, [] {
        return particles("Particles/Additive", Color::white(),
                         softSpotTexture(64, Color::white(), 1.6f, 0.0f));
    });
    // Blended, not additive: adding light can only brighten, so dark smoke would hardly show.
    reg(kSmoke, [] {
        return particles("Particles", Color::white(),
                         softSpotTexture(64, Color::white(), 1.2f, 0.18f));
    });
    reg(kSpark, [] {
        return particles("Particles/Additive", Color::white(),
                         softSpotTexture(16, Color::white(), 3.0f, 0.0f));
    });
}

// Works only after registerAll(), since the path is looked up among the registered assets.
std::shared_ptr<Material> MiscMaterials::get(const char* path) {
    return Resources::load<Material>(path);
}

}  // namespace mc
