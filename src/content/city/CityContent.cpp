// CityContent: resource registration of the generated world. The plan is computed once on the
// first load of any world path; everything is built on first use and cached by the registry.
#include "content/city/CityContent.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include "content/city/CityAtlas.h"
#include "content/city/CityNodes.h"
#include "content/city/CityOffroadBuilder.h"
#include "content/city/CityPalette.h"
#include "content/city/CityPlan.h"
#include "content/city/CityPropMeshes.h"
#include "content/city/CityTrafficCars.h"
#include "content/city/CityWorldBuilder.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/services/TrafficSpawner.h"

namespace mc {

namespace {
// Ties each resource path of the city to a factory that builds its asset. registerCityContent only
// hands lambdas to Resources, so a factory may load paths that are registered further down, as
// long as nothing is loaded before registration ends. The world, cash and off-road factories share
// the single plan created here on the first call, which keeps their layouts consistent.
// cityResourcePaths lists the same paths by hand and has to change together with the
// registrations.
std::shared_ptr<const CityPlan> plan() {
    static std::shared_ptr<const CityPlan> p;
    if (!p) p = std::make_shared<CityPlan>(CityParams::load());
    return p;
}

// The wrapper converts each factory's own pointer type to a shared_ptr<Asset>, so a lambda can
// return a Material, Texture or PhysicsMaterial directly. It holds a copy of make, which therefore
// has to own whatever it captures.
template <class F>
void asset(const std::string& path, F make) {
    Resources::registerAsset(path, [make]() -> std::shared_ptr<Asset> { return make(); });
}
std::shared_ptr<Asset> templ(Node* root) { return std::make_shared<Template>(root); }

std::shared_ptr<Material> material(const char* shader, Color color) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(color);
    return m;
}

// A round pool of light: white, its alpha falling off smoothly from the centre to the rim.
std::shared_ptr<Texture> poolTexture() {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at texel centres keeps the pool symmetric: x = 0 gives -0.984 and x = 63
            // gives +0.984.
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // The clamp matters in the corners, where the distance reaches about 1.39. Without it
            // the squared falloff would rise again there, to an alpha of roughly 0.88, instead of
            // staying 0.
            float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            // Both the value and the slope reach zero at the rim, so no edge shows. Halfway out
            // the alpha is 0.75 * 0.75 = 0.56.
            float a = (1 - r * r) * (1 - r * r);
            t->setPixel(x, y, Color(1, 1, 1, a));
        }
    t->repeat = false;
    t->touch();
    return t;
}

// Builds the crate as six separate pieces in two rows of three. Each has its own collider and
// Rigidbody, so the pieces can move apart independently.
Node* brokenCrate() {
    Node* root = Node::createTemplate("BrokenCrate");
    for (int i = 0; i < 6; ++i) {
        Node* piece = Node::create("Plank_" + std::to_string(i), root);
        // i % 3 picks the column and i / 3 the row: piece 4 lands at x = 0, y = 0.7.
        piece->transform().setLocalPosition({(i % 3 - 1) * 0.4f, 0.3f + (i / 3) * 0.4f, 0});
        piece->transform().setLocalScale({0.33f, 0.33f, 1.0f});
        auto* r = piece->addComponent<MeshRenderer>();
        r->mesh = CityPropMeshes::crate();
        r->materials = {CityNodes::material(citypath::kVertexLit)};
        auto* c = piece->addComponent<BoxCollider>();
        // With the node's 0.33 scale applied this is 0.396 wide, just under the 0.4 spacing, so
        // neighbouring pieces do not start out overlapping.
        c->size = {1.2f, 1.2f, 1.2f};
        piece->addComponent<Rigidbody>()->setMass(4);
    }
    return root;
}
}  // namespace

// The car paths are put together by the same expression as in registerCityContent; both loops must
// keep the same name format and count.
std::vector<std::string> cityResourcePaths() {
    std::vector<std::string> p = {citypath::kWorld,
                                  citypath::kOffroad,
                                  citypath::kCash,
                                  citypath::kSpawner,
                                  citypath::kAtlasDay,
                                  citypath::kAtlasNight,
                                  citypath::kBuildingMaterial,
                                  citypath::kVertexLit,
                                  citypath::kNightGlow,
                                  citypath::kLightPool,
                                  citypath::kWater,
                                  citypath::kPickup,
                                  citypath::kDirtRoad,
                                  citypath::kTerrainSurface,
                                  citypath::kAsphaltSurface,
                                  citypath::kBrokenCrate};
    for (int i = 0; i < CityTrafficCars::kCount; ++i)
        p.push_back(std::string(citypath::kTrafficCars) + "/TrafficCar_" + std::to_string(i));
    return p;
}

void registerCityContent() {
    asset(citypath::kAtlasDay, [] { return CityAtlas::generate(false); });
    asset(citypath::kAtlasNight, [] { return CityAtlas::generate(true); });
    asset(citypath::kBuildingMaterial, [] {
        auto m = std::make_shared<Material>("DayNightAtlas");
        m->setColor(Color::white());
        // Going through the registry instead of calling CityAtlas::generate lets other users of
        // these paths share the atlases. Loading this material therefore brings in both the day
        // and the night atlas.
        m->setTexture("_MainTex", Resources::load<Texture>(citypath::kAtlasDay));
        m->setTexture("_NightTex", Resources::load<Texture>(citypath::kAtlasNight));
        m->setFloat("_NightBlend", 0);
        m->setFloat("_Glossiness", 0.1f);
        return m;
    });
    asset(citypath::kVertexLit, [] {
        auto m = material("Standard", Color::white());
        m->setFloat("_Glossiness", 0.05f);
        return m;
    });
    asset(citypath::kNightGlow, [] {
        auto m = material("Unlit", palette::kLampGlow);
        m->setFloat("_Intensity", 1.5f);
        return m;
    });
    asset(citypath::kLightPool, [] {
        // Far lamps (beyond the few real lights the renderer uses) still leave a soft glow.
        auto m = material("Unlit/Additive", Color::white());
        m->setFloat("_Alpha", 0.3f);
        m->setMainTexture(poolTexture());
        m->renderQueue = 3000;
        return m;
    });
    asset(citypath::kWater, [] {
        auto m = material("Standard", Color(0.7f, 0.85f, 1.0f, 0.9f));
        m->setFloat("_Glossiness", 0.8f);
        return m;
    });
    asset(citypath::kPickup, [] {
        auto m = material("Standard", Color::white());
        m->setFloat("_Glossiness", 0.7f);
        m->setFloat("_Metallic", 0.5f);
        return m;
    });
    asset(citypath::kDirtRoad, [] { return std::make_shared<PhysicsMaterial>("DirtRoad", 0.55f); });
    asset(citypath::kTerrainSurface,
          [] { return std::make_shared<PhysicsMaterial>("OffroadTerrain", 0.6f); });
    asset(citypath::kAsphaltSurface,
          [] { return std::make_shared<PhysicsMaterial>("Asphalt", 0.8f); });
    asset(citypath::kWorld, [] { return templ(CityWorldBuilder::buildWorld(*plan())); });
    // Off-road needs only the parameters, but takes them from the plan, so loading this path first
    // still computes the whole plan.
    asset(citypath::kOffroad, [] { return templ(CityOffroadBuilder::build(plan()->params())); });
    asset(citypath::kCash, [] { return templ(CityWorldBuilder::buildCash(*plan())); });
    asset(citypath::kBrokenCrate, [] { return templ(brokenCrate()); });
    asset(citypath::kSpawner, [] {
        Node* root = Node::createTemplate("TrafficSpawner");
        root->addComponent<TrafficSpawner>();
        return templ(root);
    });
    // i is captured by value because the factories run after the loop has ended; each keeps its
    // own car index.
    for (int i = 0; i < CityTrafficCars::kCount; ++i)
        asset(std::string(citypath::kTrafficCars) + "/TrafficCar_" + std::to_string(i),
              [i] { return templ(CityTrafficCars::build(i)); });
}

}  // namespace mc
