// Car assembly: the drivable and the menu car, shared materials and paint, LED under-glow,
// brake and reversing lights.
#include "profile/ProfileFixture.h"
#include "profile/RearLensFlare.h"

namespace mc {
namespace {

// Builds cars from the tiny templates and checks the nodes, materials and lights that TheManager
// leaves in its static members. SetUp registers "010" with its own stock figures and "040" with
// defaults, then runs the garage's first run, which makes "010" the stored car. Tests that build a
// car write their preferences first and then call one of the create methods. Tests of paint load
// the shared materials with GetMaterials, read the profile with GetCurrentCarValues where stored
// values change, and apply the result with SetPartColors.
class AssemblyTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        registerCar("010", [](StockCarProperties& s) {
            s.stockColor = Color(0.9f, 0.2f, 0.1f, 1);
            s.stockTorque = 600;
            s.stockTopSpeed = 150;
            s.headLensStrenght = 0.7f;
            s.requiredLevel = 2;
        });
        registerCar("040");
        // Has to follow the registration of "010": the first run copies that template's stock
        // values into the profile, and the vinyl test later expects the stock colour 0.9, 0.2, 0.1
        // on the body.
        TheManager::PrepareGarageFirstRun();
    }
};

TEST_F(AssemblyTest, RimScaleByTyreSize) {
    struct Case {
        const char* size;
        float scale;
    };
    // Scale falls as the id rises from "010" (1.21) to "070" (0.75), with "040" as the neutral
    // size. "080" does not continue the series: it gives 1.0, as the empty id does.
    for (Case c : {Case{"010", 1.21f}, Case{"020", 1.17f}, Case{"030", 1.09f}, Case{"040", 1.0f},
                   Case{"050", 0.9f}, Case{"060", 0.8f}, Case{"070", 0.75f}, Case{"080", 1.0f},
                   Case{"", 1.0f}})
        EXPECT_FLOAT_EQ(TheManager::CurrentRimSize(c.size), c.scale) << c.size;
}

TEST_F(AssemblyTest, DrivableCarIsBuiltAndWired) {
    Node* at = placement({10, 0, 5});
    // A quarter turn, so the test also shows that the car takes over the rotation of its placement
    // and not just the position.
    at->transform().setEulerAngles({0, 90, 0});
    TheManager::CreateCarForGamePlay(at);
    Node* car = TheManager::carObject.get();
    ASSERT_NE(car, nullptr);
    // The level comes from the template's requiredLevel, which SetUp sets to 2.
    EXPECT_EQ(TheManager::currentCarLevel, 2);
    EXPECT_NEAR(car->transform().position().x, 10, 1e-4f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3f);
    ASSERT_TRUE(TheManager::drv_controller);
    // The controller gets the stock torque divided by 1.3, here 600 / 1.3 or about 461.5. No
    // upgrade levels are stored, so nothing is added first.
    EXPECT_FLOAT_EQ(TheManager::drv_controller->engineTorque, 600 / 1.3f);
    ASSERT_TRUE(TheManager::drv_camera);
    EXPECT_EQ(TheManager::drv_camera->target.get(), car->findDeep("c"));
    EXPECT_FLOAT_EQ(TheManager::stockFrontPositionX, 0.25f);
    EXPECT_FLOAT_EQ(TheManager::stockRearPositionX, -0.15f);
    EXPECT_FLOAT_EQ(TheManager::currentHeadLensFlareStrenght, 0.7f);
    // State of a car that has just been built: back lights on, brake and head flares off.
    // SetActiveLensFlares changes the brake flares later.
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    EXPECT_TRUE(TheManager::backLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::headLensFlares->activeSelf());
    EXPECT_TRUE(TheManager::carKeeper->insideCameraTransform->activeSelf());

    Node* light = TheManager::headLightsParent.get();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->name(), "HeadLight");
    EXPECT_EQ(light->parent(), car->find("Body"));
    // The light is centred on the body, although the template's HeadFlare sits at x 0.3, and it is
    // pitched by 10 degrees.
    EXPECT_FLOAT_EQ(light->transform().localPosition().x, 0);
    EXPECT_NEAR(light->transform().localEulerAngles().x, 10, 1e-3f);
    ASSERT_TRUE(TheManager::headLight);

    Node* head = FrontLens::pivot.get();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->parent(), TheManager::currentPartsPosition.get());
    // The expected 4.5 is three times the HeadFlare's z of 1.5, and the rear pivot mirrors it
    // behind the car.
    EXPECT_FLOAT_EQ(head->transform().localPosition().z, 4.5f);
    EXPECT_FLOAT_EQ(RearLensFlare::pivot->transform().localPosition().z, -4.5f);
    EXPECT_EQ(TheManager::currentPartsPosition->find("Fairing")->layer(), 9);
    EXPECT_EQ(TheManager::currentWheelPositions.size(), 4u);
    EXPECT_TRUE(TheManager::carInstantiated);
    EXPECT_TRUE(TheManager::scp);
    EXPECT_FALSE(TheManager::calipers.empty());
}

TEST_F(AssemblyTest, MenuCarHasNoHeadLight) {
    // The member is static, so it is emptied first. If it is still empty after the call, the menu
    // path did not create a head light.
    TheManager::headLightsParent.reset();
    TheManager::CreateCarForMenu(placement(), true);
    EXPECT_TRUE(TheManager::carPartsSimple);
    EXPECT_FALSE(TheManager::headLightsParent);
    EXPECT_TRUE(TheManager::carInstantiated);
}

TEST_F(AssemblyTest, LedUnderGlowReplacesTheBlobShadow) {
    // Both LED keys must be stored before the car is created, because the projectors are swapped
    // during assembly. The first run in SetUp leaves CarLedEnabled unset.
    Prefs::setInt("010CarLedEnabled", 1);
    Prefs::setColor("010CurrentCarLedColor", Color(0, 1, 0, 1));
    TheManager::CreateCarForGamePlay(placement({0, 0, 0}));
    CarKeeper* keeper = TheManager::carKeeper.get();
    ASSERT_NE(keeper, nullptr);
    EXPECT_FALSE(keeper->shadowProjector);  // cleared at once, destroyed at the end of the frame
    Node* led = keeper->ledProjector.get();
    ASSERT_NE(led, nullptr);
    // The car stands at y 0, so world height equals the template's height: the shadow projector's
    // 2.0 lowered by 0.1 gives 1.9.
    EXPECT_NEAR(led->transform().position().y, 2.0f - 0.1f, 1e-5f);
    Projector* p = led->getComponent<Projector>();
    EXPECT_FLOAT_EQ(p->orthographicSize, 2.0f * 1.15f);
    // The projector uses the same material object as carLedMat, so the colour that SetPartColors
    // writes there reaches the glow without touching the projector again.
    EXPECT_EQ(p->material, TheManager::carLedMat);
    TheManager::SetPartColors();
    EXPECT_EQ(TheManager::carLedMat->color(), Color(0, 1, 0, 1));
    // Destruction is deferred, so the old shadow node can still be found until one frame has run.
    Engine::instance().runFrame(1.0f / 60);
    EXPECT_EQ(TheManager::carObject->find("shadowProjector"), nullptr);
}

TEST_F(AssemblyTest, VinylDecidesTheBodyColour) {
    TheManager::GetMaterials();
    Prefs::setColor("010CurrentVinylColor", Color(0, 0, 1, 1));
    TheManager::GetCurrentCarValues(true);
    TheManager::SetPartColors();
    Material* body = TheManager::carMainMaterial.get();
    // The stored vinyl is still the default "000", so the body keeps its stock paint and the blue
    // vinyl colour is ignored.
    EXPECT_EQ(body->color(), Color(0.9f, 0.2f, 0.1f, 1));
    EXPECT_EQ(body->mainTexture(), Resources::load<Texture>("Vinyls/Camouflage/000"));
    // Stored softness is scaled by 0.92 on its way to the shader: the default 0.97 gives about
    // 0.892.
    EXPECT_FLOAT_EQ(body->getFloat("_Glossiness"), 0.97f * 0.92f);

    Prefs::setString("010CurrentVinylName", "011");
    TheManager::GetCurrentCarValues(true);
    TheManager::SetPartColors();
    // With vinyl "011" the vinyl colour replaces the body colour on the same material.
    EXPECT_EQ(body->color(), Color(0, 0, 1, 1));
    EXPECT_EQ(body->mainTexture(), Resources::load<Texture>("Vinyls/Camouflage/011"));

    Prefs::setString("010CurrentVinylType", "");  // missing: no texture
    TheManager::GetCurrentCarValues(true);
    TheManager::SetPartColors();
    EXPECT_EQ(body->mainTexture(), nullptr);
}

TEST_F(AssemblyTest, SharedMaterialsSurviveUnloading) {
    TheManager::GetMaterials();
    TheManager::SetPartColors();
    const Color painted = TheManager::carMainMaterial->color();
    // A raw pointer on purpose: it records the address without keeping the material alive, so only
    // the cache can do that. The colour above is copied by value for the comparison after
    // unloading.
    const Material* before = TheManager::carMainMaterial.get();
    // Nothing but the cache holds the paint now (as between two scenes): the pin keeps it.
    TheManager::carMainMaterial.reset();
    TheManager::hoodMat.reset();
    TheManager::roofMat.reset();
    TheManager::spoilerMat.reset();
    Resources::unloadUnused();
    auto after = Resources::load<Material>("CarMaterials/carpaint_main");
    EXPECT_EQ(after.get(), before);
    // A recreated material might land at the old address, but it would have lost the paint, so the
    // colour is compared as well.
    EXPECT_EQ(after->color(), painted);
}

TEST_F(AssemblyTest, BrakeLightMaterialFollowsStoredCar) {
    // The car in memory and the stored car now differ. The stored "010" decides the brake light
    // material, so walking the line-up does not change it.
    TheManager::currentCarID = "040";  // the garage walking its line-up
    TheManager::GetMaterials();
    EXPECT_EQ(TheManager::brakeLightMat, Resources::load<Material>("BrakeLightMaterials/010"));
    TheManager::SetBrakeMaterial(0.5f);
    // The intensity written is twice the argument here: 0.5 becomes 1.0.
    EXPECT_FLOAT_EQ(TheManager::brakeLightMat->getFloat("_Intensity"), 1.0f);
}

TEST_F(AssemblyTest, BrakeLightMaterialFallsBackToTheFirstBikeWithTheCar) {
    // "777" is a well-formed id without a template or a brake light material, and the empty string
    // is no id at all. Both must end at the material of "010".
    for (const char* stored : {"777", ""}) {
        Prefs::setString("CurrentCarID", stored);
        TheManager::GetMaterials();
        EXPECT_EQ(TheManager::brakeLightMat, Resources::load<Material>("BrakeLightMaterials/010"))
            << "stored \"" << stored << "\"";
    }
}

TEST_F(AssemblyTest, BrakeAndReversingLightsFollowDirection) {
    TheManager::CreateCarForGamePlay(placement());
    VehicleController* c = TheManager::drv_controller.get();
    // Leaves the brake flares lit before the direction changes, so the next call has to switch
    // them off as well as light the reversing ones.
    TheManager::brakeLensFlares->setActive(true);  // braking forward first
    c->direction = -1;
    TheManager::SetActiveLensFlares(true);
    EXPECT_TRUE(TheManager::reverseLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    c->direction = 1;
    TheManager::SetActiveLensFlares(true);
    EXPECT_TRUE(TheManager::brakeLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::reverseLensFlares->activeSelf());
    TheManager::SetActiveLensFlares(false);
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
}

TEST_F(AssemblyTest, MissingTemplateLeavesTheCarOut) {
    Prefs::setString("CurrentCarID", "040");
    // Replaces the loader of "040" with one that yields a null asset. The car in memory, "777",
    // was not registered either, so neither id leads to a usable template.
    Resources::registerAsset("CarPrefabs/040_Car", [] { return std::shared_ptr<Asset>(); });
    TheManager::currentCarID = "777";
    TheManager::InstantiateCarPrefab(placement());
    EXPECT_FALSE(TheManager::carObject);
    TheManager::SetCarPerformance();  // no controller: logged, nothing else
}

}  // namespace
}  // namespace mc
