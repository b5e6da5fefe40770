// A stock bike ridden with the keyboard on flat asphalt at 85 km/h: a short tap of a steering key
// moves the heading a little (a lane change), a held key makes a turn that keeps its speed, and
// the brake stops it in the same distance whatever the frame rate.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include "GameModules.h"
#include "controls/KeyboardDriveInput.h"
#include "controls/VehicleHandling.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc::test {
namespace {

class KeyboardRideTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Input::reset();
        Log::setEcho(false);
        Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
        registerGameModules();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        TheManager::menu = false;
        TheManager::driftMode = false;
        auto* ground = Node::create("Ground")->addComponent<BoxCollider>();
        ground->node()->transform().setPosition({0, -0.5f, 0});
        ground->size = {400, 1, 400};
        ground->material = Resources::load<PhysicsMaterial>("Misc/AsphaltMaterial");
        const Node* tpl = Resources::loadTemplate("CarPrefabs/010_Car");
        ASSERT_TRUE(tpl);
        bike = instantiate(tpl, Vec3{0, 0.05f, -180}, Quat::identity());
        vc = bike->getComponent<VehicleController>();
        VehicleHandling::attachTo(*vc);
        TheManager::drv_controller = vc;
        Node::create("Keys")->addComponent<KeyboardDriveInput>();
        Input::injectKey(Key::Up, true);
        for (int i = 0; i < 30 * 60 && vc->speed < 85; ++i) frame();
    }
    void TearDown() override {
        Engine::resetAll();
        Input::reset();
        TheManager::drv_controller = nullptr;
    }
    void frame(float dt = 1 / 60.0f) {
        Input::newFrame();
        Engine::instance().runFrame(dt);
    }
    // Holds Left for `hold` seconds, rides on to 2.5 s; returns the heading change in degrees.
    float steerLeft(float hold) {
        float yaw0 = bike->transform().eulerAngles().y;
        Input::injectKey(Key::Left, true);
        for (int i = 0; i < 150; ++i) {
            if (i == int(hold * 60)) Input::injectKey(Key::Left, false);
            frame();
            for (int w = 0; w < 4; ++w) grounded = grounded && vc->wheelColliders[w]->isGrounded();
        }
        const float turn = -deltaAngle(yaw0, bike->transform().eulerAngles().y);
        return turn;
    }
    Node* bike = nullptr;
    VehicleController* vc = nullptr;
    bool grounded = true;
};

TEST_F(KeyboardRideTest, TapChangesLane) {
    ASSERT_GE(vc->speed, 85);
    float turn = steerLeft(0.3f);
    EXPECT_GT(turn, 2);
    EXPECT_LT(turn, 15);
    EXPECT_TRUE(grounded);
}

TEST_F(KeyboardRideTest, TapsSteerInProportionToTheirLength) {
    // At a steady 65 km/h, taps of growing length: the heading change grows with the tap, a
    // single frame barely moves it, and a held key reaches full lock at the limit for the speed.
    Input::injectKey(Key::Up, false);
    auto cruise = [&] { vc->throttleInput = std::clamp((65 - vc->speed) * 0.2f + 0.3f, 0.0f, 1.0f); };
    auto ride = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            cruise();
            frame();
            for (int w = 0; w < 4; ++w) grounded = grounded && vc->wheelColliders[w]->isGrounded();
        }
    };
    for (int i = 0; i < 600 && vc->speed > 66; ++i) frame();
    ride(120);
    struct Tap {
        float seconds;
        float minTurn, maxTurn;  // degrees
    };
    const Tap taps[] = {{1 / 60.0f, 0.03f, 1.0f}, {0.05f, 0.2f, 2.5f}, {0.1f, 0.6f, 5.0f},
                        {0.2f, 2.0f, 10.0f},      {0.35f, 5.0f, 22.0f}};
    float previous = 0;
    for (const Tap& tap : taps) {
        ride(60);
        const float yaw0 = bike->transform().eulerAngles().y;
        Input::injectKey(Key::Left, true);
        ride(std::max(1, int(std::lround(tap.seconds * 60))));
        Input::injectKey(Key::Left, false);
        ride(90);
        const float turn = -deltaAngle(yaw0, bike->transform().eulerAngles().y);
        EXPECT_NEAR(vc->speed, 65, 6);
        EXPECT_GT(turn, previous) << tap.seconds << " s tap";
        EXPECT_GE(turn, tap.minTurn) << tap.seconds << " s tap";
        EXPECT_LE(turn, tap.maxTurn) << tap.seconds << " s tap";
        previous = turn;
    }
    Input::injectKey(Key::Left, true);
    ride(45);
    const float f = std::clamp(vc->speed / vc->highspeedsteerAngleAtspeed, 0.0f, 1.0f);
    const float limit = vc->steerAngle + (vc->highspeedsteerAngle - vc->steerAngle) * f;
    EXPECT_FLOAT_EQ(vc->steerInput, -1.0f) << "a held key reaches full lock";
    EXPECT_NEAR(std::fabs(vc->wheelColliders[0]->steerAngle), limit, 0.5f);
    Input::injectKey(Key::Left, false);
    EXPECT_TRUE(grounded);
}

TEST_F(KeyboardRideTest, HoldTurnsWithoutSpinning) {
    ASSERT_GE(vc->speed, 85);
    float turn = std::fabs(steerLeft(1.5f));
    EXPECT_GT(turn, 60);
    EXPECT_GT(vc->speed, 60);  // a spin-out scrubs the speed off
    EXPECT_TRUE(grounded);
}

TEST_F(KeyboardRideTest, BrakingDistanceDoesNotDependOnTheFrameRate) {
    auto stoppingDistance = [&](float fps) {
        Input::injectKey(Key::Up, false);
        Input::injectKey(Key::Down, true);
        frame(1 / fps);  // the key is read: the brake acts from the next physics step on
        const Vec3 from = bike->transform().position();
        for (int i = 0; i < int(fps * 20) && vc->speed > 2; ++i) frame(1 / fps);
        Input::injectKey(Key::Down, false);
        return distance(from, bike->transform().position());
    };
    ASSERT_GE(vc->speed, 85);
    const float at30 = stoppingDistance(30);
    TearDown();
    SetUp();
    ASSERT_GE(vc->speed, 85);
    const float at100 = stoppingDistance(100);
    EXPECT_GT(at30, 10.0f);
    EXPECT_NEAR(at30, at100, at100 * 0.03f) << "30 fps " << at30 << " m, 100 fps " << at100 << " m";
}

TEST_F(KeyboardRideTest, AKerbIsClimbedFromAStandstill) {
    // Stopped with the front wheel a little before a 15 cm kerb, then the throttle.
    Input::injectKey(Key::Up, false);
    Input::injectKey(Key::Down, true);
    for (int i = 0; i < 60 * 20 && vc->speed > 0.5f; ++i) frame();
    Input::injectKey(Key::Down, false);
    for (int i = 0; i < 30; ++i) frame();
    const Vec3 at = bike->transform().position();
    auto* kerb = Node::create("Kerb")->addComponent<BoxCollider>();
    kerb->node()->transform().setPosition(at + Vec3{0, 0.075f, 102});
    kerb->size = {20, 0.15f, 200};
    Input::injectKey(Key::Up, true);
    for (int i = 0; i < 60 * 4; ++i) frame();
    EXPECT_GT(bike->transform().position().z, at.z + 8) << "the bike did not get over the kerb";
    EXPECT_GT(bike->transform().position().y, at.y + 0.1f) << "not up on the kerb";
}

TEST_F(KeyboardRideTest, AJunctionAtSixtyFiveIsRiddenWithoutASlide) {
    // Down to 65 km/h, then the left key held through a right-angle turn at a steady throttle.
    Input::injectKey(Key::Up, false);
    for (int i = 0; i < 600 && vc->speed > 65; ++i) frame();
    const float yaw0 = bike->transform().eulerAngles().y;
    float maxSlide = 0;
    bool drifted = false;
    Input::injectKey(Key::Left, true);
    for (int i = 0; i < 240 && std::fabs(deltaAngle(yaw0, bike->transform().eulerAngles().y)) < 90;
         ++i) {
        vc->throttleInput = 0.4f;
        frame();
        const Vec3 v = vc->rigidbody()->velocity(), f = bike->transform().forward();
        const float a = std::fabs(
            deltaAngle(std::atan2(f.x, f.z) * 57.29578f, std::atan2(v.x, v.z) * 57.29578f));
        if (v.magnitude() > 3) maxSlide = std::max(maxSlide, a);
        drifted = drifted || vc->driftingNow;
    }
    Input::injectKey(Key::Left, false);
    EXPECT_NEAR(std::fabs(deltaAngle(yaw0, bike->transform().eulerAngles().y)), 90, 5);
    EXPECT_LT(maxSlide, 10.0f) << "the bike slid through the turn";
    EXPECT_FALSE(drifted) << "a lean turn with grip scored as a drift";
}

}  // namespace
}  // namespace mc::test
