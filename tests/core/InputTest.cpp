// Input: key edges per frame, touches from pointer events, key names.
#include <gtest/gtest.h>
#include "platform/input/Input.h"

namespace mc {

// Feeds raw key, pointer, mouse and stick events into the static Input state and reads back what
// game code would see in that frame. Injected events take effect at once, while newFrame ends what
// lasts a single frame: key edges, touch movement and mouse axes. That state belongs to the
// process and there is no fixture here, so the tests that inject events begin with reset and
// newFrame.
TEST(InputTest, KeyEdgesLastOneFrame) {
    Input::reset();
    Input::newFrame();
    Input::injectKey(Key::Up, true);
    EXPECT_TRUE(Input::getKeyDown(Key::Up));
    EXPECT_TRUE(Input::getKey(Key::Up));
    Input::newFrame();
    EXPECT_FALSE(Input::getKeyDown(Key::Up));
    EXPECT_TRUE(Input::getKey(Key::Up));
    Input::injectKey(Key::Up, false);
    EXPECT_TRUE(Input::getKeyUp(Key::Up));
    EXPECT_FALSE(Input::getKey(Key::Up));
}

TEST(InputTest, TouchesFollowPointerEvents) {
    Input::reset();
    Input::newFrame();
    Input::injectPointer(PointerEvent::Down, 0, {10, 10});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    // The mark belongs to the finger, not the frame: it must survive the next newFrame and the
    // move, and go when the touch does.
    Input::markCaptured(0, true);
    Input::newFrame();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    Input::injectPointer(PointerEvent::Move, 0, {15, 10});
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    // The movement is measured from the previous position: 15 - 10 = 5 across.
    EXPECT_EQ(Input::touch(0).deltaPosition, (Vec2{5, 0}));
    EXPECT_TRUE(Input::touch(0).capturedByUi);
    Input::newFrame();
    Input::injectPointer(PointerEvent::Up, 0, {15, 10});
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    // An ended touch stays readable for the rest of its frame and is removed here, together with
    // its captured mark. Otherwise a new touch with the same finger id would start out captured.
    Input::newFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::isCaptured(0));
    EXPECT_EQ(Input::touch(3).fingerId, 0);  // out of range reads as an empty touch
}

TEST(InputTest, KeyNames) {
    struct Case {
        const char* name;
        Key key;
    };
    // Names are matched without regard to case, and some keys have short names, such as Esc. An
    // unknown name gives Key::None.
    const Case cases[] = {{"Up", Key::Up},        {"up", Key::Up},           {"Space", Key::Space},
                          {"Enter", Key::Return}, {"Esc", Key::Escape},      {"a", Key::A},
                          {"F11", Key::F11},      {"Shift", Key::LeftShift}, {"7", Key::Num7},
                          {"Bogus", Key::None}};
    for (const auto& c : cases) EXPECT_EQ(keyFromName(c.name), c.key) << c.name;
    // The way back gives the full name, so Shift becomes LeftShift.
    EXPECT_STREQ(keyName(Key::LeftShift), "LeftShift");
}

}  // namespace mc

namespace mc {

TEST(InputTest, TheMouseMovesTheAxesWithoutAButtonAndKeysAndStickGiveDirections) {
    Input::reset();
    Input::newFrame();
    EXPECT_FALSE(Input::mousePresent());
    Input::injectMouseMove({100, 100});  // first sight: a position, no movement
    Input::injectMouseMove({130, 80});
    // Moves within a frame add up, at a tenth per pixel: 30 + 10 across gives 4.0. Vertically 20
    // up and 10 down leave 10 up, which gives 1.0.
    Input::injectMouseMove({140, 90});
    Input::injectScroll(-1);
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Input::touchCount(), 0);  // hovering is no touch
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::MouseX), 4.0f);
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::MouseY), 1.0f);  // up is positive
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::ScrollWheel), -1.0f);
    EXPECT_EQ(Input::mousePosition(), (Vec2{140, 90}));
    Input::newFrame();
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::MouseX), 0.0f);
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::ScrollWheel), 0.0f);
    // Movement and scroll are cleared by the new frame, but the position stays until the mouse
    // moves again.
    EXPECT_EQ(Input::mousePosition(), (Vec2{140, 90}));

    Input::injectKey(Key::A, true);
    Input::injectKey(Key::Up, true);
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::Horizontal), -1.0f);
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::Vertical), 1.0f);
    Input::setPadConnected(true);
    Input::injectPadAxis(PadAxis::LeftY, 0.5f);  // a stick pushed down halfway
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::Vertical), 1.0f);  // the key is the stronger
    Input::injectKey(Key::Up, false);
    // With the key up, the stick's 0.5 shows through, negated because down is negative on this
    // axis.
    EXPECT_FLOAT_EQ(Input::axis(InputAxis::Vertical), -0.5f);

    InputAxis a;
    ASSERT_TRUE(Input::axisFromName("Mouse X", a));
    EXPECT_EQ(a, InputAxis::MouseX);
    EXPECT_FALSE(Input::axisFromName("Fire1", a));
    // Key A is still held and the pad still connected; the reset keeps both from the next test.
    Input::reset();
}

}  // namespace mc
