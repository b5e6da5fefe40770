// The gamepad, verified with SDL's virtual game controller fed through the desktop input: the
// right trigger rides, the left stick steers, the left trigger brakes, Start pauses and B backs
// out of the pause screen.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cmath>
#include <memory>
#include "GameModules.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameMath.h"
#include "platform/core/LaunchOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/drivers/SdlInput.h"
#include "platform/drivers/ServiceInstaller.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

// Boots the Freeroam scene headless and plays it through a virtual SDL controller, so input takes
// the path from SDL events through SdlInput to the bike. axis() and press() change the state of
// the virtual pad, and nothing reaches the game until frame() polls the events and runs the
// engine. The pad must be attached before the scene loads and the test begins, and an axis keeps
// its value until it is set again.
class VirtualPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                    SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr);
        Engine::resetAll();
        Log::setEcho(false);
        Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
        LaunchOptions o;
        o.headless = true;
        o.profilePath = dir.file("profile.db");
        Application::setHeadless(true);
        installServices(o);
        registerGameModules();
        input = std::make_unique<SdlInput>();
        SceneManager::load("Freeroam");
        // Loading spreads over frames, so this waits up to 120 of them for the scene and its drive
        // controller; the assertion below reports a timeout.
        for (int i = 0; i < 120 && !(SceneManager::sceneStarted() && TheManager::drv_controller);
             ++i)
            frame();
        ASSERT_TRUE(TheManager::drv_controller);
        for (int i = 0; i < 60; ++i) frame();  // settled on its wheels
    }
    void TearDown() override {
        input.reset();
        Engine::instance().shutdown();
        Engine::resetAll();
        // TearDown also runs when an assertion stopped SetUp early, so pad may still be null. An
        // open joystick is closed before SDL_Quit.
        if (pad) SDL_JoystickClose(pad);
        SDL_Quit();
    }
    void frame() {
        // The input frame opens first, then the queued events are handled, then the engine runs,
        // so a pad change is seen in the same frame.
        Input::newFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input->handle(e, 1, 1, 1280, 720);
        Engine::instance().runFrame(1 / 60.0f);
    }
    void frames(float seconds) {
        // Counts engine frames, not game time, so it also advances while the pause holds the time
        // scale at 0.
        for (int i = 0; i < int(seconds * 60); ++i) frame();
    }
    void axis(SDL_GameControllerAxis a, float v) {
        // Clamping first keeps the product within Sint16: -1 becomes -32767 and 1 becomes 32767.
        SDL_JoystickSetVirtualAxis(pad, a, Sint16(std::lround(clampf(v, -1, 1) * 32767)));
    }
    void press(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(pad, b, 1);
        // 0.05 s is three frames down and three up, so the press and the release are each seen by
        // separate frames.
        frames(0.05f);
        SDL_JoystickSetVirtualButton(pad, b, 0);
        frames(0.05f);
    }
    VehicleController* bike() { return TheManager::drv_controller.get(); }
    bool shown(const char* name) {
        Node* n = Node::findByName(name);
        // A missing node counts as not shown, so a false result alone does not prove that the node
        // exists.
        return n && n->activeInHierarchy();
    }

    StoreTempDir dir;
    SDL_Joystick* pad = nullptr;
    std::unique_ptr<SdlInput> input;
};

TEST_F(VirtualPadTest, RidesSteersPausesAndBacksOut) {
    ASSERT_TRUE(Input::padConnected());
    const Vec3 start = bike()->transform().position();
    const float yaw0 = bike()->transform().eulerAngles().y;
    // The right trigger rides.
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    frames(3);
    EXPECT_GT(bike()->speed, 30.0f);
    EXPECT_GT(distance(start, bike()->transform().position()), 10.0f);
    // The left stick steers.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -1);
    // The throttle is still held from before, so the bike is moving while it steers.
    frames(0.8f);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    // deltaAngle takes the short way round, so a turn across 0/360 degrees is not read as a nearly
    // full circle.
    EXPECT_GT(std::fabs(deltaAngle(yaw0, bike()->transform().eulerAngles().y)), 5.0f);
    // The left trigger brakes.
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    frames(0.2f);
    EXPECT_EQ(bike()->brakeInput, 1.0f);
    frames(4);
    EXPECT_LT(bike()->speed, 5.0f);
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    // Start pauses, B backs out of the pause screen.
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(shown("pauseParent"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(shown("pauseParent"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace mc
