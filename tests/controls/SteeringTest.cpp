// Arrow speed factor and ramps, the steering wheel's angle, rounding, clamping and return, and
// tilt steering.
#include "ControlsFixture.h"
#include "controls/AccelerometerInputSetter.h"
#include "controls/ArrowsControlButton.h"
#include "controls/DriveInput.h"
#include "controls/KeyboardDriveInput.h"
#include "controls/SteeringWheel.h"
#include "platform/core/GameMath.h"

namespace mc::test {

// Drives the steering controls the way a frame loop and a finger would, then compares the steering
// input that reaches the car with worked numbers. Most tests set a control's state or send it
// press events, run frames, and read vc->steerInput; the wheel tests also call stepWheel directly
// to look at one step alone. Arrow ramps and the tilt sensitivity live in static members, so they
// outlast a test and have to be set again. The speed factor and the keyboard's combine rule are
// plain functions checked from tables.
TEST(SteerSpeedFactor, FullUpTo80ThenFallsTo04) {
    struct Case {
        float speed, factor;
    };
    // The values fit 80 / speed held between 0.4 and 1: 100 gives 0.8 and 160 gives 0.5. At 200
    // the quotient reaches 0.4, and at 300 the 0.27 it would give is held at 0.4. Speed 0 must
    // give 1, with no division by zero showing through.
    for (Case c : {Case{0, 1},
                   {50, 1},
                   {80, 1},
                   {100, 0.8f},
                   {160, 0.5f},
                   {200, 0.4f},
                   {300, 0.4f},
                   {400, 0.4f}})
        EXPECT_FLOAT_EQ(DriveInput::steerSpeedFactor(c.speed), c.factor) << c.speed;
}

class ArrowsTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Sensitivity and both ramps are static, shared by all arrow buttons, so values left by an
        // earlier test would shift every expected number here. With a sensitivity of 2, an arrow
        // held at low speed gains 2 per second.
        ArrowsControlButton::sensitivity = 2;
        ArrowsControlButton::rightInput = ArrowsControlButton::leftInput = 0;
        right = control<ArrowsControlButton>("ArrowsControlButtonRight");
        right->right = true;
        left = control<ArrowsControlButton>("ArrowsControlButtonLeft");
        left->left = true;
    }
    ArrowsControlButton *right = nullptr, *left = nullptr;
};

TEST_F(ArrowsTest, RampSlowsAboveEightyAndReleaseUsesGravity) {
    struct Case {
        float speed, after100ms;
    };
    for (Case c : {Case{0, 0.2f}, {80, 0.2f}, {160, 0.1f}, {400, 0.08f}}) {
        // The ramp left from the previous case (0.2 - 0.09 = 0.11 after the first) would otherwise
        // be added to this one.
        ArrowsControlButton::rightInput = 0;
        vc->speed = c.speed;
        right->onUiPress(true, {});
        frame(0.1f);
        EXPECT_NEAR(vc->steerInput, c.after100ms, 1e-5f) << c.speed;
        right->onUiPress(false, {});
        frame(0.05f);
        EXPECT_NEAR(vc->steerInput, std::max(0.0f, c.after100ms - 0.09f), 1e-5f) << c.speed;
    }
}

// Both events arrive before any frame runs, so a button that looked only at its current pressed
// state would miss the tap. The press has to be remembered until one frame has used it.
TEST_F(ArrowsTest, ATapInsideOneFrameSteersForThatFrame) {
    right->onUiPress(true, {});
    right->onUiPress(false, {});
    frame(0.1f);
    const float once = ArrowsControlButton::rightInput;
    EXPECT_GT(once, 0.0f);
    frame(0.1f);
    EXPECT_LT(ArrowsControlButton::rightInput, once);  // released after that frame
}

// Steering is the right ramp minus the left one. In 0.6 s each would reach 1.2 but stops at 1, so
// they cancel exactly. After the right one is let go, 0.1 s takes 0.18 off it: 0.82 - 1 = -0.18.
TEST_F(ArrowsTest, BothArrowsHeldCancelOut) {
    right->onUiPress(true, {});
    left->onUiPress(true, {});
    frame(0.6f);
    EXPECT_FLOAT_EQ(ArrowsControlButton::rightInput, 1);
    EXPECT_FLOAT_EQ(ArrowsControlButton::leftInput, 1);
    EXPECT_FLOAT_EQ(vc->steerInput, 0);
    right->onUiPress(false, {});
    frame(0.1f);
    EXPECT_NEAR(vc->steerInput, -0.18f, 1e-5f);
}

TEST_F(ControlsTest, WheelInputRoundsHalvesToEvenWithTwoDecimals) {
    auto* w = control<SteeringWheel>("SteeringWheel");
    struct Case {
        float angle, input;
    };
    // Input is angle / 500 at two decimals. 62.5 gives exactly 0.125 and 187.5 exactly 0.375, so
    // both are true halves: they go to the even digit, 0.12 and 0.38. Rounding halves away from
    // zero would give 0.13 for the first.
    for (Case c : {Case{62.5f, 0.12f}, {187.5f, 0.38f}, {-62.5f, -0.12f}, {500, 1}, {0, 0}}) {
        w->wheelAngle = c.angle;
        EXPECT_FLOAT_EQ(w->GetInput(), c.input) << c.angle;
    }
    // Truncating toward zero would make this angle 0; it must come out as -1.
    w->wheelAngle = -0.5f;
    EXPECT_EQ(w->GetAngle(), -1);
    // The angle is still -0.5, so an unguarded division by zero travel would give minus infinity
    // instead of 0.
    w->maxAngle = 0;
    EXPECT_FLOAT_EQ(w->GetInput(), 0);
}

// Each step adds the change in the touch's unsigned angle from straight up, and the sign of that
// change depends on the side of the centre. The steps build on each other, so their order matters:
// each one starts from the wheelAngle and wheelTempAngle the last one left.
TEST_F(ControlsTest, WheelFollowsTheTouchIsClampedAndIgnoresTheDeadZone) {
    auto* w = control<SteeringWheel>("SteeringWheel");
    w->wheelCenter = {100, 100};
    w->isHold = true;
    w->wheelTempAngle = 0;     // the press was straight up
    w->touchPos = {200, 100};  // a quarter turn to the right
    w->stepWheel();
    EXPECT_NEAR(w->wheelAngle, 90, 1e-3f);
    // Just right of straight down: the unsigned angle grows, the wheel turns on to the right.
    float down = SteeringWheel::angleFromUp({101, 200}, {100, 100});
    w->touchPos = {101, 200};
    w->stepWheel();
    EXPECT_NEAR(w->wheelAngle, down, 1e-3f);
    // Left of the centre the unsigned angle falls while the wheel still turns right.
    w->touchPos = {0, 100};
    // Y grows downward, so down is about 179.43. The touch angle falls from there to 90, and left
    // of the centre that fall of 89.43 is added: 179.43 + 89.43 = 268.85, which is 2 * down - 90.
    w->stepWheel();
    EXPECT_NEAR(w->wheelAngle, 2 * down - 90, 1e-3f);
    // Clamped to the travel.
    w->maxAngle = 200;
    // The touch has not moved, so the step adds nothing; the clamp alone brings 268.85 down to
    // 200.
    w->stepWheel();
    EXPECT_NEAR(w->wheelAngle, 200, 1e-3f);
    // Inside the dead zone: no turn, but the previous angle follows the touch.
    w->touchPos = {103, 102};
    w->stepWheel();
    EXPECT_NEAR(w->wheelAngle, 200, 1e-3f);
    // If the stored angle stayed at the old 90, the first step outside the dead zone would make
    // the wheel jump by everything the finger did inside it.
    EXPECT_FLOAT_EQ(w->wheelTempAngle, SteeringWheel::angleFromUp({103, 102}, {100, 100}));
    // The node turns opposite in sign to wheelAngle. Comparing through deltaAngle makes the result
    // independent of whether the engine reports -200 or 160.
    EXPECT_NEAR(deltaAngle(0, w->node()->transform().localEulerAngles().z), 160,
                1e-3f);  // -200 degrees
}

// A free wheel moves 10 degrees toward zero per step, from either side. The last step is cut
// short, 5 to 0, so the wheel does not swing past the centre and back.
TEST_F(ControlsTest, ReleasedWheelReturnsByItsFreeSpeedEachFrame) {
    auto* w = control<SteeringWheel>("SteeringWheel");
    struct Case {
        float start;
        std::vector<float> frames;
    };
    for (const Case& c : {Case{5, {0}}, Case{25, {15, 5, 0}}, Case{-25, {-15, -5, 0}}}) {
        w->isHold = false;
        w->wheelAngle = c.start;
        for (float expected : c.frames) {
            w->stepWheel();
            EXPECT_FLOAT_EQ(w->wheelAngle, expected) << c.start;
        }
    }
}

TEST_F(ControlsTest, WheelWritesLastFramesValueAndDragEndReleases) {
    auto* w = control<SteeringWheel>("SteeringWheel");
    w->wheelAngle = 250;
    // The order inside the frame shows in the numbers: 250 / 500 = 0.5 is written first, then the
    // wheel returns to 240. The other order would write 0.48.
    frame(0.016f);
    EXPECT_FLOAT_EQ(vc->steerInput, 0.5f);  // read before this frame's return
    EXPECT_FLOAT_EQ(w->wheelAngle, 240);
    PointerData p;
    p.position = {10, 10};
    w->onUiPress(true, p);
    EXPECT_TRUE(w->isPressed());
    w->onUiPress(false, p);
    EXPECT_FALSE(w->isPressed());  // a lifted finger lets go
    w->onUiPress(true, p);
    EXPECT_TRUE(w->isPressed());
    w->onUiDragEnd(p);
    EXPECT_FALSE(w->isPressed());
}

TEST_F(ControlsTest, TiltSteersByAccelerationTimesSensitivity) {
    auto* tilt = control<AccelerometerInputSetter>();
    struct Case {
        float accel, setting, steer;
    };
    // The setting maps to a sensitivity of setting * 1.5 + 0.8, so 0.2 gives 1.1 and 0.5 * 1.1 =
    // 0.55. The last case reaches 2 * 2.3 = 4.6, showing that this control does not clamp to 1.
    for (Case c : {Case{0.5f, 0.2f, 0.55f}, {-1, 0, -0.8f}, {2, 1, 4.6f}}) {
        AccelerometerInputSetter::sensitivity = c.setting * 1.5f + 0.8f;
        Input::setAcceleration({c.accel, 0, -1});
        frame(0.016f);
        EXPECT_NEAR(vc->steerInput, c.steer, 1e-5f);
    }
    EXPECT_NEAR(tilt->tiltX(), 2, 1e-6f);
    // The sensitivity is static; left at 2.3 it would carry over into later tests.
    AccelerometerInputSetter::sensitivity = 0.8f;
}

}  // namespace mc::test

namespace mc::test {

TEST(KeyboardCombine, LargerMagnitudeOfKeysAndWhatAnotherControlWroteThisFrame) {
    struct Case {
        float current, mine, lastWritten, out;
    };
    // A current value equal to lastWritten means no other control has changed it since, so the
    // keys' value replaces it even when smaller. When the two differ, the larger magnitude wins
    // and keeps its sign: -0.9 beats 0.4, and -0.6 beats 0.2.
    for (Case c : {Case{0.3f, 0.5f, 0.3f, 0.5f},  // nobody else wrote: the keys' value
                   {0.3f, 0.1f, 0.3f, 0.1f},      // ... also when it falls
                   {0.8f, 0.5f, 0.2f, 0.8f},      // a pedal wrote more this frame
                   {-0.9f, 0.4f, 0.0f, -0.9f},    // steering: magnitude wins
                   {0.2f, -0.6f, 0.0f, -0.6f}})
        EXPECT_FLOAT_EQ(KeyboardDriveInput::combine(c.current, c.mine, c.lastWritten), c.out);
}

}  // namespace mc::test

namespace mc::test {

// The press is over before the first frame, yet both frames still return 10 degrees: 250, 240,
// 230. A tap that left the wheel held would stop it there.
TEST_F(ControlsTest, ATapWhileTheWheelReturnsLetsItGoOnReturning) {
    auto* w = control<SteeringWheel>("SteeringWheel");
    w->wheelAngle = 250;
    PointerData p;
    p.position = {10, 10};
    w->onUiPress(true, p);
    w->onUiPress(false, p);  // the same frame: a tap
    frame(0.016f);
    frame(0.016f);
    EXPECT_FLOAT_EQ(w->wheelAngle, 230);
    // From 230 the wheel needs 23 frames to reach zero and one more to write that zero, because
    // the input is written before the step.
    for (int i = 0; i < 30; ++i) frame(0.016f);
    EXPECT_FLOAT_EQ(w->wheelAngle, 0);
    EXPECT_FLOAT_EQ(vc->steerInput, 0);
}

}  // namespace mc::test
