// Every bike resource path resolves to the kind of asset the game loads from it.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include "content_bikes/BikeFixture.h"
#include "content/bikes/VinylTextures.h"
#include "platform/core/Material.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/audio/AudioSource.h"
#include "platform/vehicle/VehicleCamera.h"
#include "profile/PartKeeperSimple.h"
#include "profile/PartProperties.h"
#include "profile/StockCarProperties.h"

namespace mc::test {

// Loads the bike assets by the same kind of path the game builds and checks that each gives the
// right type with usable contents. Bike ids tie the paths together: an id leads to the car
// template, its simple parts, spoilers, hoods and brake light material, and the stock ids stored
// on the car lead on to rims and tyres. The other tests cover shared materials and effects, wheel
// parts and vinyl textures. Much of this guards naming rules, since a path is put together from
// strings and a wrong one shows up only when it is loaded.
TEST_F(BikeContentTest, LineUpHoldsTheRequiredBikesAndMore) {
    std::vector<std::string> paths = Resources::list("CarPrefabs/");
    // A set gives direct lookup of the five required ids, whatever else the line-up holds.
    std::set<std::string> have(paths.begin(), paths.end());
    for (const char* id : {"010", "040", "050", "060", "080"})
        EXPECT_TRUE(have.count(std::string("CarPrefabs/") + id + "_Car")) << id;
    EXPECT_GE(paths.size(), 8u);
    int cross = 0;
    for (const std::string& id : bikeIds()) {
        auto t = Resources::load<Template>("CarPrefabs/" + id + "_Car");
        ASSERT_TRUE(t) << id;
        const auto* scp = t->getComponent<StockCarProperties>();
        ASSERT_TRUE(scp);
        EXPECT_EQ(scp->carID, id);
        EXPECT_GE(scp->requiredLevel, 1);
        EXPECT_GT(scp->stockTopSpeed, 0);
        EXPECT_EQ(scp->stockColor.a, 1.0f);
        // The stock ids are only strings on the car; this checks that the paths built from them
        // lead to real assets.
        EXPECT_TRUE(Resources::exists("Wheels/Rims/" + scp->stockRimID)) << id;
        EXPECT_TRUE(Resources::exists("Wheels/Tires/Standard/" + scp->stockTireSizeID + "_Tire"))
            << id;
        cross += scp->crossBike ? 1 : 0;

        auto simple = Resources::load<Template>("CarPartsSimple/" + id + "_PartsSimple");
        ASSERT_TRUE(simple) << id;
        const auto* pks = simple->getComponent<PartKeeperSimple>();
        ASSERT_TRUE(pks);
        EXPECT_TRUE(pks->partsParentPosition && pks->roofScoopPosition);
        EXPECT_EQ(pks->wheelPositions.size(), 4u);

        for (const char* folder : {"/Spoilers/", "/Hoods/"}) {
            auto parts = Resources::loadAll<Template>("CarParts/" + id + folder);
            EXPECT_GE(parts.size(), 2u) << id << folder;
            for (auto& p : parts) {
                const auto* pp = p->getComponent<PartProperties>();
                ASSERT_TRUE(pp);
                // The template's name is the last part of its path, so it has to equal partNo for
                // a stored part number to lead back to the part.
                EXPECT_EQ(p->name(), pp->partNo);
            }
        }
        auto brake = Resources::load<Material>("BrakeLightMaterials/" + id);
        ASSERT_TRUE(brake) << id;
        EXPECT_EQ(brake->shader(), "SelfIllumin");
        EXPECT_TRUE(brake->hasFloat("_Intensity"));
    }
    // Counted over the whole line-up, as no particular bike has to be the cross bike.
    EXPECT_GE(cross, 1);
}

TEST_F(BikeContentTest, SharedMaterialsAndMiscAssetsResolve) {
    for (const char* name : {"carpaint_main", "carpaint_hood", "carpaint_roof", "carpaint_spoiler",
                             "caliper", "carpaint_windows", "carpaint_windows_sideback", "rim",
                             "tire_side", "disk", "diskDiffuse", "WheelsLOD", "carled", "helmet"})
        EXPECT_TRUE(Resources::load<Material>(std::string("CarMaterials/") + name)) << name;
    // One shared asset per path.
    EXPECT_EQ(Resources::load<Material>("CarMaterials/rim"),
              Resources::load<Material>("CarMaterials/rim"));
    EXPECT_TRUE(Resources::load<Material>("Misc/SkidMat"));

    auto cam = Resources::load<Template>("DrvCamera");
    ASSERT_TRUE(cam);
    const auto* rig = cam->getComponent<VehicleCamera>();
    ASSERT_TRUE(rig);
    ASSERT_TRUE(rig->camera);
    // The camera has to hang below the template's root, so that it belongs to the rig and is not a
    // node outside it.
    EXPECT_TRUE(rig->camera->node()->isChildOf(cam->root()));

    auto head = Resources::load<Template>("Misc/HeadLight");
    ASSERT_TRUE(head && head->getComponent<Light>());
    EXPECT_EQ(head->getComponent<Light>()->type, Light::Type::Spot);
    auto off = Resources::load<Template>("Misc/OffroadSound");
    ASSERT_TRUE(off && off->getComponent<AudioSource>());
    auto sand = Resources::load<Template>("Misc/DrvWheelSandDefault");
    ASSERT_TRUE(sand && sand->getComponent<ParticleSystem>());
    EXPECT_TRUE(sand->getComponent<ParticleSystem>()->material);
    EXPECT_TRUE(Resources::load<Template>("Misc/TestObject"));
    EXPECT_TRUE(SceneManager::isRegistered("BikeLineup"));
    // Comes last on purpose: a lookup above that logged something missing, yet still returned an
    // asset, would show up here.
    EXPECT_EQ(Log::missingCount(), 0u);
}

TEST_F(BikeContentTest, RimsAndTyresCarryTheirPartNumbers) {
    auto rims = Resources::loadAll<Template>("Wheels/Rims/");
    ASSERT_GE(rims.size(), 6u);
    for (auto& r : rims) {
        const auto* pp = r->getComponent<PartProperties>();
        ASSERT_TRUE(pp);
        EXPECT_EQ(pp->partNo, r->name());
        EXPECT_GT(pp->price, 0);
        const auto* mr = r->root()->getComponent<MeshRenderer>();
        ASSERT_TRUE(mr && mr->mesh);
        // Compares the pointers: all rims share the one material instance and do not carry copies.
        EXPECT_EQ(mr->material(), Resources::load<Material>("CarMaterials/rim"));
        // Modelled as the outer half of the wheel.
        EXPECT_GE(mr->mesh->bounds().min.x, -1e-4f);
    }
    // Starts above any real radius, so the first tyre always passes.
    float lastInner = 1e9f;
    for (int i = 1; i <= 7; ++i) {
        // Gives the ids 010 to 070, in the order in which the inner radius has to shrink.
        std::string id = "0" + std::to_string(i) + "0";
        auto t = Resources::load<Template>("Wheels/Tires/Standard/" + id + "_Tire");
        ASSERT_TRUE(t) << id;
        EXPECT_EQ(t->getComponent<PartProperties>()->partNo, id);
        const Mesh& m = *t->root()->getComponent<MeshRenderer>()->mesh;
        float inner = 1e9f;
        // The axle runs along x, so the distance from it uses y and z only; the smallest over all
        // vertices is the radius of the hole for the rim.
        for (Vec3 p : m.positions) inner = std::min(inner, std::sqrt(p.y * p.y + p.z * p.z));
        EXPECT_LT(inner, lastInner) << id;  // the sidewall grows as the rim shrinks
        lastInner = inner;
    }
}

TEST_F(BikeContentTest, VinylFamiliesStartWithPlainWhite) {
    for (const char* family : {"Camouflage", "Colorful", "Plain"}) {
        auto textures = Resources::loadAll<Texture>(std::string("Vinyls/") + family + "/");
        ASSERT_GE(textures.size(), 6u) << family;
        // Checks the order of loadAll too: the plain texture has to come first in its family.
        EXPECT_EQ(textures[0]->name(), "000");
        // Steps of 37 and 41 sample 7 by 7 pixels spread over the picture, 49 in place of 65536.
        for (int y = 0; y < 256; y += 37)
            for (int x = 0; x < 256; x += 41)
                EXPECT_EQ(textures[0]->getPixel(x, y), Color::white());
        // Equal pixel buffers fall together in the set, so its size drops below the number of
        // textures if two vinyls look the same.
        std::set<std::vector<uint8_t>> distinct;
        for (auto& t : textures) {
            EXPECT_EQ(t->width(), 256);
            EXPECT_EQ(t->height(), 256);
            // as_const picks the read-only pixels(), as these textures are shared through
            // Resources.
            distinct.insert(std::as_const(*t).pixels());
        }
        EXPECT_EQ(distinct.size(), textures.size()) << family;
    }
    // Making number 3 directly has to give the same pixels as loading 003, so a vinyl depends only
    // on its family and number.
    auto again = VinylTextures::make("Camouflage", 3);
    EXPECT_EQ(std::as_const(*again).pixels(),
              std::as_const(*Resources::load<Texture>("Vinyls/Camouflage/003")).pixels());
}

}  // namespace mc::test
