// MiscMaterials: material factories and the soft particle textures they use.
#include "content/misc/MiscMaterials.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// A round puff: alpha falls from the centre with `power`; `lumps` > 0 breaks the rim into
// billows (smoke), 0 keeps it a clean dot (fire, sparks).
std::shared_ptr<Texture> puffTexture(int size, float power, float lumps) {
    auto t = std::make_shared<Texture>(size, size);
    t->repeat = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float angle = std::atan2(v, u);
            float rim = 1.0f - lumps * (0.5f + 0.5f * std::sin(angle * 5 + 1.3f) * std::cos(angle * 3));
            float d = std::min(1.0f, std::sqrt(u * u + v * v) / std::max(0.3f, rim));
            float a = std::pow(1.0f - d, power);
            t->setPixel(x, y, {1, 1, 1, a});
        }
    return t;
}

std::shared_ptr<Material> particles(const char* shader, Color tint, std::shared_ptr<Texture> tex) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(tint);
    m->setColor("_TintColor", tint);
    m->setMainTexture(std::move(tex));
    m->renderQueue = 3000;
    return m;
}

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
    reg(kFire, [] { return particles("Particles/Additive", Color::white(), puffTexture(64, 1.6f, 0.0f)); });
    reg(kSmoke, [] { return particles("Particles", Color::white(), puffTexture(64, 1.2f, 0.18f)); });
    reg(kSpark, [] { return particles("Particles/Additive", Color::white(), puffTexture(16, 3.0f, 0.0f)); });
}

std::shared_ptr<Material> MiscMaterials::get(const char* path) { return Resources::load<Material>(path); }

}  // namespace mc
