// RaceMaterials: material factories.
#include "content/race/RaceMaterials.h"
#include <functional>
#include "platform/core/Material.h"
#include "platform/core/Resources.h"

namespace mc {

namespace {

// Builds the materials of the circuit and race cars on request, keyed by resource path.
// registerAll gives Resources one factory per path, using make for surfaces with gloss and metal
// values and glow for self-lit ones. get then asks Resources for a path, so registerAll has to run
// before the first get of these materials.
void reg(const char* path, std::function<std::shared_ptr<Material>()> make) {
    Resources::registerAsset(path, [make] { return make(); });
}

std::shared_ptr<Material> make(const char* shader, Color c, float gloss, float metal) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(c);
    m->setFloat("_Glossiness", gloss);
    m->setFloat("_Metallic", metal);
    return m;
}

// The Unlit shader takes an _Intensity instead of gloss and metal; the lamps below use 1.4 to 1.8,
// which scales them above their plain colour.
std::shared_ptr<Material> glow(Color c, float intensity) {
    auto m = std::make_shared<Material>("Unlit");
    m->setColor(c);
    m->setFloat("_Intensity", intensity);
    return m;
}

}  // namespace

void RaceMaterials::registerAll() {
    reg(kVertexLit, [] { return make("Standard", Color::white(), 0.05f, 0); });
    reg(kPaint, [] { return make("Standard", Color::white(), 0.65f, 0.25f); });
    reg(kGlass, [] { return make("Standard", Color(0.10f, 0.13f, 0.17f, 1), 0.9f, 0.1f); });
    reg(kGlow, [] { return glow(Color::white(), 1.4f); });
    reg(kStartRed, [] { return glow(Color(1.0f, 0.12f, 0.08f, 1), 1.6f); });
    reg(kStartGreen, [] { return glow(Color(0.15f, 1.0f, 0.25f, 1), 1.6f); });
    reg(kStartLamp, [] { return glow(Color(1.0f, 0.1f, 0.06f, 1), 1.8f); });
}

std::shared_ptr<Material> RaceMaterials::get(const char* path) {
    return Resources::load<Material>(path);
}

}  // namespace mc
