// Shared car materials, brake-light materials and the bikes' own materials, with their first
// values (the garage repaints the shared ones at run time), plus the small generated textures
// they use (blob shadow, LED glow, soft flare dot).
#include "content/bikes/BikeMaterials.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include "content/SoftSpotTexture.h"
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Ties each material path to a function that builds the material, so registering costs little and
// textures are made only for materials that are used. Four helpers create a fresh Material for one
// kind of surface and set its values; registerAll() binds them, or a custom maker, to the paths. A
// maker may load other assets itself: body paint pulls in the plain vinyl texture, so that texture
// must be registered before the first paint is loaded. Users then fetch materials by path through
// get() or shared().
void reg(const std::string& path, std::function<std::shared_ptr<Material>()> make) {
    Resources::registerAsset(path, [make] { return make(); });
}

// Sets no main texture; paint() builds on this and adds one.
std::shared_ptr<Material> standard(Color c, float gloss, float metal) {
    auto m = std::make_shared<Material>("Standard");
    m->setColor(c);
    m->setFloat("_Glossiness", gloss);
    m->setFloat("_Metallic", metal);
    return m;
}

// Non-metallic, with a gloss of 0.97 * 0.92 = 0.8924. The plain vinyl fills the main texture slot
// from the start, so the paint has a valid texture before another vinyl is chosen.
std::shared_ptr<Material> paint(Color c) {
    auto m = standard(c, 0.97f * 0.92f, 0);
    m->setMainTexture(Resources::load<Texture>("Vinyls/Plain/000"));
    return m;
}

std::shared_ptr<Material> glass(Color c) {
    auto m = std::make_shared<Material>("Transparent");
    m->setColor(c);
    m->setFloat("_Glossiness", 0.95f);
    m->renderQueue = 3000;
    return m;
}

// Brightness is a separate shader value, so a lamp can be dimmed or raised without touching its
// colour.
std::shared_ptr<Material> selfIllumin(Color c, float intensity) {
    auto m = std::make_shared<Material>("SelfIllumin");
    m->setColor(c);
    m->setFloat("_Intensity", intensity);
    return m;
}

}  // namespace

// The list is built once, on the first call, and the returned reference stays valid afterwards.
// The names carry no folder, since shared() adds it. registerAll() does not read this list, so a
// new shared material has to be entered in both places.
const std::vector<std::string>& BikeMaterials::sharedNames() {
    static const std::vector<std::string> names = {"carpaint_main",
                                                   "carpaint_hood",
                                                   "carpaint_roof",
                                                   "carpaint_spoiler",
                                                   "caliper",
                                                   "carpaint_windows",
                                                   "carpaint_windows_sideback",
                                                   "rim",
                                                   "tire_side",
                                                   "disk",
                                                   "diskDiffuse",
                                                   "WheelsLOD",
                                                   "carled",
                                                   "helmet"};
    return names;
}

std::shared_ptr<Material> BikeMaterials::get(const std::string& path) {
    return Resources::load<Material>(path);
}

// Stores makers only; no material is built here. The makers run after this function has returned,
// so the local colours are captured by value, and capturing them by reference would leave them
// dangling.
void BikeMaterials::registerAll(const std::vector<std::string>& bikeIds) {
    // Body paint starts in the first bike's blue; the secondary paints (cowls, side covers,
    // mudguards, tail pieces) start in a graphite that suits every body colour.
    const Color body = Color::hex(0x2F80ED), accent = Color::hex(0x3A3D42),
                dark = Color::hex(0x2B2E33);
    reg("CarMaterials/carpaint_main", [=] { return paint(body); });
    reg("CarMaterials/carpaint_hood", [=] { return paint(accent); });
    reg("CarMaterials/carpaint_roof", [=] { return paint(accent); });
    reg("CarMaterials/carpaint_spoiler", [=] { return paint(accent); });
    reg("CarMaterials/caliper", [] { return standard(Color::hex(0xD64541), 0.8f, 0.2f); });
    reg("CarMaterials/carpaint_windows", [] { return glass(Color::hex(0x8FB8D8, 0.38f)); });
    reg("CarMaterials/carpaint_windows_sideback",
        [] { return glass(Color::hex(0x1E2A36, 0.75f)); });
    reg("CarMaterials/rim", [] { return standard(Color::hex(0xC9CED4), 0.85f, 0.3f); });
    reg("CarMaterials/tire_side", [=] { return standard(Color::hex(0x26272A), 0.2f, 0); });
    reg("CarMaterials/disk", [] { return standard(Color::hex(0xB8BCC2), 0.7f, 0.9f); });
    reg("CarMaterials/diskDiffuse", [=] { return standard(dark, 0.4f, 0.5f); });
    reg("CarMaterials/WheelsLOD", [] { return standard(Color::hex(0x1C1D20), 0.15f, 0); });
    // The spot texture is generated inside the maker, so it costs nothing until the LED material
    // is loaded.
    reg("CarMaterials/carled", [] {
        auto m = std::make_shared<Material>("ProjectorAdditive");
        m->setColor(Color::hex(0x40C8FF));
        m->setMainTexture(softSpotTexture(64, Color::white(), 1.5f));
        return m;
    });
    reg("CarMaterials/helmet", [] { return standard(Color::hex(0xF7F7F2), 0.9f, 0.1f); });

    // Each id gets a material of its own, so changing one bike's brake light leaves the other
    // models alone. They all start with the same red at an intensity of 2 * 0.5 = 1.0, and an
    // empty id list registers none.
    for (const std::string& id : bikeIds)
        reg(brakeLightPath(id), [] { return selfIllumin(Color::hex(0xFF2A1F), 2 * 0.5f); });

    reg("Misc/SkidMat", [] {
        auto m = std::make_shared<Material>("SkidMarks");
        m->setColor(Color::black());
        m->renderQueue = 3000;
        return m;
    });
    // Trim and rider stay white because the parts carry their own vertex colours; a tinted base
    // would shift the parts that share the material.
    reg(kTrim, [] { return standard(Color::white(), 0.55f, 0.35f); });
    reg(kRider, [] { return standard(Color::white(), 0.35f, 0); });
    reg(kHeadLamp, [] { return selfIllumin(Color::hex(0xFFF4D6), 1.6f); });
    reg(kTailLamp, [] { return selfIllumin(Color::hex(0xFF8A1F), 0.8f); });
    reg(kBlobShadow, [] {
        auto m = std::make_shared<Material>("Projector");
        m->setColor(Color(0, 0, 0, 0.6f));
        m->setMainTexture(softSpotTexture(64, Color::black(), 1.2f));
        return m;
    });
    // Sand, grass and gravel dust all use this one material, so a change to its colour, texture or
    // queue shows in all three. Their differences are set on the particle systems instead.
    reg(kDust, [] {
        auto m = std::make_shared<Material>("Particles");
        m->setColor(Color(0.7f, 0.49f, 0.35f, 0.6f));
        m->setMainTexture(softSpotTexture(32, Color::white(), 2.0f));
        m->renderQueue = 3000;
        return m;
    });
    reg(kFlare, [] {
        auto m = std::make_shared<Material>("Particles");
        m->setMainTexture(softSpotTexture(32, Color::white(), 3.0f));
        m->renderQueue = 3000;
        return m;
    });
}

}  // namespace mc
