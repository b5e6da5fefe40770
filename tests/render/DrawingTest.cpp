// Drawing test: renders the "RenderTest" scene in a real window (Xvfb when there is no display)
// with the GL renderer, saves a screenshot and checks that it shows a scene and the label text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/drivers/DesktopDriver.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTestLabel.h"
#include "platform/render/RenderTestScene.h"
#include "render/PngImage.h"
#include "render/XvfbDisplay.h"

using namespace mc;

// The window system's D-Bus client keeps a buffer it never frees; in sanitizer builds that is
// not ours to report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

TEST(Drawing, RenderTestSceneShowsShapesAndText) {
    test::XvfbDisplay display;
    if (!display.available()) GTEST_SKIP() << display.why();
    Engine::resetAll();
    LaunchOptions o;
    o.windowW = 640;
    o.windowH = 360;
    auto driver = makeDesktopDriver(o);
    auto* renderer = Engine::instance().service<RenderService>();
    ASSERT_NE(renderer, nullptr) << "no GL renderer: the window or context could not be made";

    registerRenderTestScene();
    SceneManager::load("RenderTest");
    const std::string shot = std::string(MC_TEST_BINARY_DIR) + "/render-test/render_test.png";
    std::filesystem::remove(shot);
    int frame = 0;
    // Let particles build up for a few frames, then save one.
    auto hook = [&] {
        if (++frame == 20) renderer->screenshot(shot);
        if (frame == 22) Engine::instance().requestQuit(0);
    };
    driver->run(hook);
    const RenderStats& st = RenderStats::last();
    EXPECT_GT(st.drawCalls, 10);
    EXPECT_GT(st.triangles, 500);
    EXPECT_GT(st.particles, 0);

    test::PngImage img;
    ASSERT_TRUE(img.load(shot)) << shot;
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 360);
    // Not blank, not one colour: many distinct colours across the picture.
    std::set<uint32_t> colours;
    for (int y = 0; y < img.height; y += 3)
        for (int x = 0; x < img.width; x += 3) colours.insert(img.rgb(x, y) >> 2 & 0x3F3F3F);
    EXPECT_GT(colours.size(), 200u);

    // The label's panel is dark; its text is white: count bright pixels inside it.
    const RenderTestLabel* label = Node::findObjectOfType<RenderTestLabel>();
    ASSERT_NE(label, nullptr);
    Rect r = label->panelRect();
    int bright = 0, dark = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            int l = img.luma(x, y);
            bright += l > 200;
            dark += l < 60;
        }
    EXPECT_GT(bright, 300) << "no text pixels in the label";
    EXPECT_GT(dark, bright) << "the label panel is missing";

    driver.reset();
    Engine::resetAll();
}

// A benchmark run draws the same frames however slowly the machine draws them: every windowed
// frame advances the game by the fixed frame time, not by the wall clock.
TEST(Drawing, BenchRunAdvancesTheFixedFrameTime) {
    test::XvfbDisplay display;
    if (!display.available()) GTEST_SKIP() << display.why();
    Engine::resetAll();
    LaunchOptions o;
    o.windowW = 320;
    o.windowH = 180;
    o.bench = true;
    o.fixedDt = 0.25f;  // far longer than a frame takes here
    o.maxFrames = 8;
    auto driver = makeDesktopDriver(o);
    ASSERT_NE(Engine::instance().service<RenderService>(), nullptr);
    registerRenderTestScene();
    SceneManager::load("RenderTest");
    driver->run({});
    EXPECT_NEAR(Time::timeExact(), 8 * 0.25, 1e-4);
    driver.reset();
    Engine::resetAll();
}
