// The bought stance shows on the built bike, each bike's part paint is its own, and the camera
// distance setting scales the chase camera.
#include "ProfileFixture.h"

namespace mc {
namespace {

// Checks that stored looks reach the built bike: camber and ride height, part paint, and the
// camera distance. The template's stock suspension height is 0.1, and SetSuspension treats a
// height as a change from that value. Tests either call it on a bike made by build or store the
// stance and let CreateCarForGamePlay apply it. The paint and camera tests work without building a
// bike.
class StanceTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        registerCar("010", [](StockCarProperties& s) { s.stockSuspensionHeight = 0.1f; });
        Prefs::setString("CurrentCarID", "010");
    }
    VehicleController& build() {
        // The flag is static and halves the suspension travel when it is set, so it is cleared
        // before the bike is built.
        TheManager::menu = false;
        TheManager::CreateCarForGamePlay(placement());
        VehicleController* vc = TheManager::drv_controller.get();
        EXPECT_NE(vc, nullptr);
        // The tiny template fills only the two named collider fields, so the array slots are set
        // here before a test calls SetSuspension: front in slot 0, rear in slot 2.
        vc->wheelColliders[0] = vc->frontWheelCollider;
        vc->wheelColliders[2] = vc->rearWheelCollider;
        return *vc;
    }
};

TEST_F(StanceTest, CamberAndHeightLeanTheWheelsAndLiftTheBody) {
    VehicleController& vc = build();
    // Copied before SetSuspension changes it, as the reference for the later comparisons.
    const float travel = vc.frontWheelCollider->suspensionDistance;
    Node* body = TheManager::carObject->findDeep("partsParentPosition");
    Node* anchor = TheManager::carObject->findDeep("FL");
    TheManager::SetSuspension(12, 0.2f);
    EXPECT_FLOAT_EQ(vc.frontWheelCollider->camber, 12);
    EXPECT_FLOAT_EQ(vc.rearWheelCollider->camber, 12);
    // A height of 0.2 is twice the stock 0.1, so the travel doubles, and the body rises by the
    // difference, 0.2 - 0.1 = 0.1.
    EXPECT_NEAR(vc.frontWheelCollider->suspensionDistance, travel * 2, 1e-5f);
    EXPECT_NEAR(body->transform().localPosition().y, 0.1f, 1e-5f);
    EXPECT_NEAR(anchor->transform().localEulerAngles().z, 12, 1e-3f);
    // The stock stance puts everything back as the template has it.
    TheManager::SetSuspension(0, 0.1f);
    EXPECT_FLOAT_EQ(vc.frontWheelCollider->camber, 0);
    EXPECT_NEAR(vc.frontWheelCollider->suspensionDistance, travel, 1e-5f);
    EXPECT_NEAR(body->transform().localPosition().y, 0, 1e-5f);
    // Garage bikes stand on half the travel.
    TheManager::menu = true;
    TheManager::SetSuspension(0, 0.1f);
    EXPECT_NEAR(vc.frontWheelCollider->suspensionDistance, travel * 0.5f, 1e-5f);
    // The flag would otherwise stay set for tests that run later in the same process.
    TheManager::menu = false;
}

TEST_F(StanceTest, StoredStanceIsAppliedWhenTheDrivableBikeIsBuilt) {
    // Stored before the bike is created, as nothing here calls SetSuspension itself. A height of
    // 0.05 is below the stock 0.1, so the body sinks by 0.05.
    Prefs::setFloat("010CurrentCamberValue", 6);
    Prefs::setFloat("010CurrentSuspensionHeightValue", 0.05f);
    TheManager::CreateCarForGamePlay(placement());
    Node* anchor = TheManager::carObject->findDeep("FL");
    EXPECT_NEAR(anchor->transform().localEulerAngles().z, 6, 1e-3f);
    EXPECT_NEAR(
        TheManager::carObject->findDeep("partsParentPosition")->transform().localPosition().y,
        -0.05f, 1e-5f);
}

TEST_F(StanceTest, PartPaintIsStoredPerBikeAndReappliedWithTheRest) {
    // Loads the shared materials first, since hoodMat is dereferenced below and no bike has been
    // built to load them.
    TheManager::GetMaterials();
    TheManager::currentCarID = "010";
    Prefs::setColor("010CurrentHoodColor", Color(0, 1, 0, 1));
    Prefs::setFloat("010CurrentHoodSoftness", 0.8f);
    Prefs::setFloat("010CurrentHoodMetallic", 0.5f);
    Prefs::setColor("010CurrentCaliperColor", Color(1, 1, 0, 1));
    TheManager::hoodMat->setColor(Color(1, 0, 0, 1));  // another bike's paint, still shown
    TheManager::SetPartColors();
    EXPECT_EQ(TheManager::hoodMat->color(), Color(0, 1, 0, 1));
    // Softness is scaled by 0.92, so 0.8 becomes 0.736, while metallic is passed on unchanged.
    EXPECT_FLOAT_EQ(TheManager::hoodMat->getFloat("_Glossiness"), 0.8f * 0.92f);
    EXPECT_FLOAT_EQ(TheManager::hoodMat->getFloat("_Metallic"), 0.5f);
    EXPECT_EQ(TheManager::caliperMat->color(), Color(1, 1, 0, 1));
}

TEST_F(StanceTest, CameraDistanceSettingScalesTheChaseCamera) {
    struct Case {
        bool stored;
        float value, factor;
    } cases[] = {{false, 0, 1}, {true, 1.15f, 1.15f}, {true, 0.9f, 0.9f}, {true, 3, 1.15f}};
    // The base distance is 5.0, so 1.15 gives 5.75 and 0.9 gives 4.5. A stored 3 is limited to
    // 1.15, and a missing key means a factor of 1, not 0.
    for (const Case& c : cases) {
        if (c.stored)
            Prefs::setFloat("CarViewDistanceMultiplier", c.value);
        else
            Prefs::deleteKey("CarViewDistanceMultiplier");
        // The setting takes effect when the camera is created, so each case makes a new one after
        // changing the key.
        TheManager::InstantiateDrvCamera();
        ASSERT_TRUE(TheManager::drv_camera);
        EXPECT_NEAR(TheManager::drv_camera->tpsDistance, 5.0f * c.factor, 1e-4f) << c.value;
    }
}

}  // namespace
}  // namespace mc
