// The shared screen fader: real-time fades in and out, hiding at the end, callbacks once, a
// replaced fade without its callback, the cover taking the pointer.
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenFader.h"

namespace mc {
namespace {

class ScreenFaderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::resetAll(); }
    void TearDown() override { Engine::resetAll(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(0.1f);
    }
};

TEST_F(ScreenFaderTest, FadesInAndOutInRealTimeAndHidesAtTheEnd) {
    ScreenFader* f = ScreenFader::create("Fader", Color::black(), 900);
    Node* n = f->node();
    EXPECT_FALSE(n->activeSelf());
    EXPECT_EQ(f->opacity(), 0.0f);
    Time::setTimeScale(0);  // a paused game still fades
    int in = 0, out = 0;
    f->fadeIn(0.4f, [&] { ++in; });
    EXPECT_TRUE(n->activeSelf());
    frames(2);
    EXPECT_NEAR(f->opacity(), 0.5f, 1e-4f);
    frames(3);
    EXPECT_EQ(in, 1);
    EXPECT_NEAR(f->opacity(), 1.0f, 1e-6f);
    f->fadeOut(0.2f, [&] { ++out; });
    frames(1);
    EXPECT_TRUE(n->activeSelf());
    frames(2);
    EXPECT_EQ(out, 1);
    EXPECT_FALSE(n->activeSelf());
    frames(5);
    EXPECT_EQ(in + out, 2);
    // Fading out what is not shown ends at once.
    f->fadeOut(1.0f, [&] { ++out; });
    EXPECT_EQ(out, 2);
}

TEST_F(ScreenFaderTest, ANewFadeReplacesTheRunningOneWithoutItsCallback) {
    ScreenFader* f = ScreenFader::create("Fader", Color::black(), 900);
    int first = 0, second = 0;
    f->fadeIn(1.0f, [&] { ++first; });
    frames(3);
    f->fadeOut(0.2f, [&] { ++second; });
    frames(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(f->node()->activeSelf());
    // Through its operations, as buttons and scripts call it.
    ASSERT_TRUE(f->node()->call("FadeIn", {Value(0.2)}));
    frames(3);
    EXPECT_NEAR(f->opacity(), 1.0f, 1e-6f);
}

TEST_F(ScreenFaderTest, TheCoverTakesThePointerUntilItFadesOut) {
    ScreenFader* f = ScreenFader::create("Fader", Color::black(), 900);
    Image* cover = f->node()->find("FaderCover")->getComponent<Image>();
    f->fadeIn(0.2f);
    frames(3);
    EXPECT_TRUE(cover->raycastTarget);
    f->fadeOut(0.4f);
    frames(1);
    EXPECT_TRUE(f->node()->activeSelf());
    EXPECT_FALSE(cover->raycastTarget);  // still visible, no longer in the way
    f->fadeIn(0.2f);
    EXPECT_TRUE(cover->raycastTarget);
}

}  // namespace
}  // namespace mc
