// Drive controller: saving the distance totals, gear shifting limits and the car reset rule.
#include <memory>
#include "FreeroamFixture.h"
#include "freeroam/CarCollision.h"
#include <cmath>
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mc {
namespace {

// The tests write stored values or place a car, call one part of the menu object that the fixture
// provides, and check what was stored or how the car changed. Stored distance totals are read when
// the controller starts, so a test must write them before startController, and saving depends on
// that reading. The car and its collision state are handed over through TheManager's static
// fields. Rows of the gear and reset tables each get a newly set up fixture.
class DriveControllerTest : public FreeroamTest {
protected:
    // Runs the controller's creation and start steps (without a car).
    void startController() {
        controllerNode->setActive(true);
        Engine::instance().runFrame(1.0f / 60.0f);
    }
};

TEST_F(DriveControllerTest, RepeatedSavesCountEachDistanceOnce) {
    Prefs::setFloat("DriveKM", 10.0f);
    Prefs::setFloat("010TotalDrive", 4.0f);
    Prefs::setFloat("010TotalDrift", 1.0f);
    Prefs::setFloat("010TotalJump", 0.5f);
    startController();
    menu->totals.driveKM = 0.25f;
    menu->totals.SaveCurrentValues();
    // Saving twice at 0.25 must still give 10 + 0.25 = 10.25, not 10.5, so repeating a save
    // without new distance changes nothing.
    menu->totals.SaveCurrentValues();
    EXPECT_FLOAT_EQ(Prefs::getFloat("DriveKM"), 10.25f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("010TotalDrive"), 4.25f);
    // The running total includes the part already saved: 10 + 0.75 = 10.75. Adding 0.75 to the
    // saved 10.25 would count the first 0.25 twice.
    menu->totals.driveKM = 0.75f;  // driven on after the first pause
    menu->totals.driftKM = 0.125f;
    menu->totals.jumpKM = 0.0625f;
    menu->totals.SaveCurrentValues();
    EXPECT_FLOAT_EQ(Prefs::getFloat("DriveKM"), 10.75f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("010TotalDrive"), 4.75f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("010TotalDrift"), 1.125f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("010TotalJump"), 0.5625f);
    // Leaving the scene saves the same totals again.
    destroy(controllerNode);
    // Destruction is carried out by the end of a frame, so the save on leaving has not surely
    // happened before this one.
    Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("DriveKM"), 10.75f);
}

TEST_F(DriveControllerTest, NoSaveBeforeTheStoredTotalsWereRead) {
    Prefs::setFloat("DriveKM", 10.0f);
    menu->totals.driveKM = 1.0f;
    // The controller has not started, so it does not know the stored 10. Saving now would replace
    // it with 1; the same holds for the destruction that follows.
    menu->totals.SaveCurrentValues();
    destroy(controllerNode);
    Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("DriveKM"), 10.0f);
}

struct GearCase {
    const char* op;
    int gear;
    // 1 while driving forwards, -1 while reversing.
    int direction;
    int expected;
};

TEST_F(DriveControllerTest, GearUpAndDownLimits) {
    // Gears count from zero, so the top one of six is 5, and -1 is reverse. Shifting down from 0
    // enters reverse, and shifting up from there leads back to 0.
    const GearCase cases[] = {
        {"GearUp", 2, 1, 3},      {"GearUp", 5, 1, 5},  // top gear (six gears): nothing
        {"GearUp", -1, -1, 0},                          // reversing: first gear
        {"GearDown", 2, 1, 1},    {"GearDown", 0, 1, -1},
        {"GearDown", -1, -1, -1},  // already in reverse: nothing
    };
    for (const GearCase& c : cases) {
        // Called by hand so that each row starts afresh. The framework makes its own calls around
        // the whole test, so SetUp and TearDown must bear being run repeatedly.
        SetUp();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        VehicleSettings::instance().useAutomaticGear = false;
        Node* car = Node::create("Car");
        // There is no ground in this world, so gravity would make the car fall during the frames.
        car->addComponent<Rigidbody>()->setUseGravity(false);
        auto* vc = car->addComponent<VehicleController>();
        ASSERT_EQ(vc->totalGears(), 6);
        // Without a delay the shift is finished within the 5 frames, and changingGear is false
        // again when checked.
        vc->gearShiftingDelay = 0;
        vc->currentGear = c.gear;
        vc->direction = c.direction;
        menu->drvController = vc;
        controllerNode->call(c.op);
        for (int i = 0; i < 5; ++i) Engine::instance().runFrame(1.0f / 60.0f);
        EXPECT_EQ(vc->currentGear, c.expected) << c.op << " from " << c.gear;
        EXPECT_FALSE(vc->changingGear);
        // The settings object is shared across tests, so automatic gears are switched back on for
        // whatever runs next.
        VehicleSettings::instance().useAutomaticGear = true;
        TearDown();
    }
}

struct ResetCase {
    bool grounded;
    bool touched;
    bool resets;
};

TEST_F(DriveControllerTest, ResetCarOnlyWhenGroundedOrTouched) {
    const ResetCase cases[] = {
        {false, false, false},  // airborne and untouched
        {true, false, true},
        {false, true, true},
    };
    for (const ResetCase& c : cases) {
        SetUp();
        Node* car = Node::create("Car");
        // The tilts of 20 and 30 degrees must be levelled by a reset, while the heading of 90 must
        // survive it.
        car->transform().setPositionAndRotation({5, 1, 7}, Quat::euler(20, 90, 30));
        auto* collision = car->addComponent<CarCollision>();
        collision->grounded = c.grounded;
        collision->touched = c.touched;
        TheManager::carObject = car;
        TheManager::carCollision = collision;
        menu->controls.ResetCar();
        const Vec3 p = car->transform().position();
        // A reset lifts the car by 3, from 1 to 4; a refused one leaves the height alone.
        EXPECT_FLOAT_EQ(p.y, c.resets ? 4.0f : 1.0f);
        EXPECT_FLOAT_EQ(p.x, 5.0f);
        EXPECT_EQ(menu->scoring.resetingCar, c.resets);
        if (c.resets) {
            const Vec3 e = car->transform().eulerAngles();
            EXPECT_NEAR(e.x, 0, 1e-3);
            EXPECT_NEAR(e.z, 0, 1e-3);
            EXPECT_NEAR(e.y, 90, 1e-2);
            // The reset uses up the touch, so a car still in the air needs a new contact before it
            // can be reset again.
            EXPECT_FALSE(collision->touched);
        }
        TearDown();
    }
}

TEST_F(DriveControllerTest, PauseFreezesTheWorldCameraAndResumeTurnsItBackOn) {
    startController();
    Camera* cam = Node::create("MainCamera")->addComponent<Camera>();
    TheManager::mainGamePlayCam = cam;  // the world set-up takes the car's camera; no car here
    ASSERT_TRUE(cam->enabled());
    menu->pause.PauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // One frame draws the world into the frozen picture, the next stops the camera.
    for (int i = 0; i < 3; ++i) Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_FALSE(cam->enabled());
    EXPECT_TRUE(menu->pause.paused);
    menu->pause.PlayGame();
    // No frame runs in between: resuming has to turn the camera on by itself, at once.
    EXPECT_TRUE(cam->enabled());
    EXPECT_EQ(cam->targetTexture, nullptr);  // drawing to the screen again
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(menu->pause.paused);
    // A resume right after the pause, before the picture was taken, leaves the camera on too.
    menu->pause.PauseGame();
    // The picture is still pending here. Resuming must drop that request, or one of the next
    // frames would stop the camera in a running game.
    menu->pause.PlayGame();
    for (int i = 0; i < 3; ++i) Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_TRUE(cam->enabled());
    EXPECT_EQ(cam->targetTexture, nullptr);
}

TEST_F(DriveControllerTest, ResetPutsTheBikeBesideACarStandingOnItsSpot) {
    Engine::instance().addService(std::make_unique<PhysicsService>());
    startController();
    Node* car = Node::create("Car");
    car->transform().setPosition({5, 0.5f, 7});
    car->addComponent<Rigidbody>()->setUseGravity(false);
    car->addComponent<BoxCollider>()->size = {0.4f, 1, 2};
    auto* collision = car->addComponent<CarCollision>();
    collision->touched = true;
    TheManager::carObject = car;
    TheManager::carCollision = collision;
    Node* traffic = Node::create("TrafficCar");
    // The traffic car shares the car's x and z, so lifting the car straight up would leave it
    // directly above the obstacle.
    traffic->transform().setPosition({5, 1, 7});
    traffic->addComponent<BoxCollider>()->size = {2, 1.6f, 4.5f};
    Engine::instance().runFrame(1.0f / 60.0f);  // both in the physics world
    // Read after the frame, so that a change made by the physics step is part of the reference
    // position.
    const Vec3 before = car->transform().position();
    menu->controls.ResetCar();
    const Vec3 p = car->transform().position();
    // The shifts along x and z are added, so moving aside in either direction counts.
    EXPECT_GT(std::fabs(p.x - before.x) + std::fabs(p.z - before.z), 2.5f) << "reset into the car";
    // Stepping aside does not replace the lift: the height still rises by the usual amount.
    EXPECT_FLOAT_EQ(p.y, before.y + MenuControls::kResetLift);
}

}  // namespace
}  // namespace mc
