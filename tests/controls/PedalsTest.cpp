// Throttle ramp, brake and brake-light pedals, nitro conditions and the handbrake's drift rules.
#include <cmath>
#include "ControlsFixture.h"
#include "controls/BrakeButton.h"
#include "controls/BrakeButtonForLight.h"
#include "controls/GasButton.h"
#include "controls/HandBrakeButton.h"
#include "controls/NOSButton.h"
#include "platform/core/GameMath.h"
#include "platform/render/Camera.h"

namespace mc::test {

// The throttle climbs by 8 per second and falls by 10 per second. 0.0625 s of press thus gives
// 0.5, and 0.05 s of release takes 0.5 away again.
TEST_F(ControlsTest, ThrottleRampsUpInAnEighthOfASecondAndDownInATenth) {
    auto* gas = control<GasButton>("GasButton");
    EXPECT_FALSE(GasButton::pressed);
    gas->onUiPress(true, {});
    EXPECT_TRUE(GasButton::pressed);
    frame(0.0625f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 0.5f);
    frame(0.0625f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 1.0f);
    frame(0.5f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 1.0f);  // clamped
    gas->onUiPress(false, {});
    EXPECT_FALSE(GasButton::pressed);
    frame(0.05f);
    EXPECT_NEAR(vc->throttleInput, 0.5f, 1e-6f);
    frame(0.05f);
    EXPECT_NEAR(vc->throttleInput, 0.0f, 1e-6f);
}

TEST_F(ControlsTest, ATapInsideOneFrameGivesTheThrottleOneFrameOfInput) {
    auto* gas = control<GasButton>("GasButton");
    gas->onUiPress(true, {});
    gas->onUiPress(false, {});
    EXPECT_FALSE(GasButton::pressed);
    // The pedal is already up when the frame runs, yet the press is remembered for this one frame:
    // 0.0625 × 8 = 0.5. The next frame releases 0.025 × 10 = 0.25, and the long one after it stops
    // at 0 instead of going negative.
    frame(0.0625f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 0.5f);  // one frame of the press ramp
    frame(0.025f);
    EXPECT_NEAR(vc->throttleInput, 0.25f, 1e-6f);  // then the release ramp
    frame(0.5f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 0.0f);
}

TEST_F(ControlsTest, HeldThrottleKeepsTheBrakeFlaresDarkAndANewPedalClearsTheSharedFlag) {
    auto* gas = control<GasButton>("GasButton");
    // Lit by hand, so that the dark flares below can only come from the frame with the throttle
    // held.
    TheManager::brakeLensFlares->setActive(true);
    gas->onUiPress(true, {});
    frame(0.02f);
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
    // The pressed flag is static and shared by all gas pedals. Creating a second one clears it
    // even though the first was never released.
    control<GasButton>("GasButton2");
    EXPECT_FALSE(GasButton::pressed);
}

TEST_F(ControlsTest, BrakePedalsSetInputLightsAndFlares) {
    struct Case {
        bool forLight;
        bool down;
        float brake;
        float intensity;
        bool flares;
    };
    // The real brake sets the input and moves the light between 2 and 1. The light-only pedal
    // moves it between 1.4 and 0 and must leave the brake input alone, hence the reset to 0 before
    // each row.
    for (Case c : {Case{false, true, 1, 2.0f, true},
                   {false, false, 0, 1.0f, false},
                   {true, true, 0, 1.4f, true},
                   {true, false, 0, 0.0f, false}}) {
        vc->brakeInput = 0;
        if (c.forLight)
            control<BrakeButtonForLight>()->onUiPress(c.down, {});
        else
            control<BrakeButton>()->onUiPress(c.down, {});
        EXPECT_FLOAT_EQ(vc->brakeInput, c.brake) << c.forLight << c.down;
        EXPECT_FLOAT_EQ(brakeIntensity(), c.intensity) << c.forLight << c.down;
        EXPECT_EQ(TheManager::brakeLensFlares->activeSelf(), c.flares) << c.forLight << c.down;
        EXPECT_FALSE(TheManager::reverseLensFlares->activeSelf());
    }
    // Reversing: the reversing lights take the brake's place.
    vc->direction = -1;
    control<BrakeButton>()->onUiPress(true, {});
    EXPECT_TRUE(TheManager::reverseLensFlares->activeSelf());
    EXPECT_FALSE(TheManager::brakeLensFlares->activeSelf());
}

TEST_F(ControlsTest, NitroNeedsMoreThanTenInTheTankAndMoreThanHalfThrottle) {
    Node* lights = Node::create("nosLightEffectParent");
    lights->setActive(false);
    TheManager::nosLightEffectParent = lights;
    Camera* cam = Node::create("MainCamera")->addComponent<Camera>();
    cam->fieldOfView = 63;
    TheManager::mainGamePlayCam = cam;
    auto* nos = control<NOSButton>("NOSButton");
    struct Case {
        float tank, throttle;
        bool effect;
    };
    // Both limits are strict: a tank of exactly 10 or a throttle of exactly 0.5 gives no effect.
    // The boost input still goes to 1.51 in every row; the conditions decide only about the
    // boosting flag, the lights and the saved field of view.
    for (Case c : {Case{10, 1, false}, {50, 0.5f, false}, {10.5f, 0.51f, true}, {100, 1, true}}) {
        vc->nosAmount = c.tank;
        vc->throttleInput = c.throttle;
        // Cleared for each row, so that 63 can only appear if this press saved the camera's field
        // of view.
        TheManager::lastFov = 0;
        nos->onUiPress(true, {});
        EXPECT_TRUE(NOSButton::pressed);
        EXPECT_FLOAT_EQ(vc->boostInput, 1.51f);
        EXPECT_EQ(TheManager::boosting, c.effect) << c.tank << " " << c.throttle;
        EXPECT_EQ(lights->activeSelf(), c.effect);
        EXPECT_FLOAT_EQ(TheManager::lastFov, c.effect ? 63.0f : 0.0f);
        nos->onUiPress(false, {});
        EXPECT_FALSE(NOSButton::pressed);
        EXPECT_FLOAT_EQ(vc->boostInput, 1.0f);
        EXPECT_FALSE(TheManager::boosting);
        EXPECT_FALSE(lights->activeSelf());
    }
    // The fixture's flag reset does not cover these two statics, and they would point at destroyed
    // nodes once the engine is reset.
    TheManager::mainGamePlayCam = nullptr;
    TheManager::nosLightEffectParent = nullptr;
}

TEST_F(ControlsTest, HandbrakeDriftModeRules) {
    auto* hb = control<HandBrakeButton>("HandBrakeButton");
    Node* lever = Node::create("handBrakeSpritePivot", hb->node());
    hb->handBrakeSpritePivot = lever;
    struct Case {
        bool extreme, driftingOnRelease, driftAfterRelease;
    };
    // Outside extreme mode the press turns on drift mode and drift friction. On release drift mode
    // ends unless the car is still drifting, as in the second row. In extreme mode the handbrake
    // leaves both off.
    for (Case c : {Case{false, false, false}, {false, true, true}, {true, false, false}}) {
        TheManager::driftMode = false;
        vc->driftFriction = false;
        TheManager::driftExtremeMode = c.extreme;
        hb->onUiPress(true, {});
        EXPECT_FLOAT_EQ(vc->handbrakeInput, 1.0f);
        EXPECT_EQ(TheManager::driftMode, !c.extreme);
        EXPECT_EQ(vc->driftFriction, !c.extreme);
        frame(0.1f);
        // A tenth of a second is enough for the lever to swing the full 30 degrees, and the same
        // holds for its return.
        EXPECT_NEAR(deltaAngle(0, lever->transform().localEulerAngles().z), -30.0f, 0.01f);
        vc->driftingNow = c.driftingOnRelease;
        hb->onUiPress(false, {});
        EXPECT_FLOAT_EQ(vc->handbrakeInput, 0.0f);
        EXPECT_EQ(TheManager::driftMode, c.driftAfterRelease);
        frame(0.1f);
        EXPECT_NEAR(deltaAngle(0, lever->transform().localEulerAngles().z), 0.0f, 0.01f);
    }
}

TEST_F(ControlsTest, ControlsChangeNothingWithoutACar) {
    auto* gas = control<GasButton>("GasButton");
    // Only the published pointer is cleared. The car itself still exists, so its inputs can be
    // read through vc to show that no pedal reached it.
    TheManager::drv_controller = nullptr;
    gas->onUiPress(true, {});
    control<BrakeButton>()->onUiPress(true, {});
    control<HandBrakeButton>()->onUiPress(true, {});
    frame(0.1f);
    EXPECT_FLOAT_EQ(vc->throttleInput, 0);
    EXPECT_FLOAT_EQ(vc->brakeInput, 0);
    EXPECT_FALSE(TheManager::driftMode);
}

}  // namespace mc::test
