// Drawing test: renders the "BikeLineup" scene with the GL renderer (needs a display, e.g. run
// under xvfb-run), saves a screenshot and checks that it shows bikes, not a blank picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include "content/bikes/BikeContent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/drivers/DesktopDriver.h"
#include "platform/render/RenderService.h"
#include "platform/render/RenderStats.h"

namespace mc {

// Runs the desktop driver on the lineup scene until its callback asks to quit, then judges the
// result by the draw statistics and by the colours of the saved picture. The driver has to exist
// before the render service is looked up, and it is released before the final engine reset.
TEST(BikeLineupDrawing, ShowsEveryBike) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Engine::resetAll();
    LaunchOptions o;
    o.windowW = 960;
    o.windowH = 540;
    auto driver = makeDesktopDriver(o);
    auto* renderer = Engine::instance().service<RenderService>();
    if (!renderer) GTEST_SKIP() << "no GL renderer";
    registerBikeContent();
    SceneManager::load("BikeLineup");
    const std::string shot = std::string(MC_TEST_BINARY_DIR) + "/bike-lineup/bike_lineup.png";
    std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
    // A picture left by an earlier run would otherwise pass for this one if no screenshot were
    // written.
    std::filesystem::remove(shot);
    int frame = 0;
    driver->run([&] {
        if (++frame == 10) renderer->screenshot(shot);
        if (frame == 12) Engine::instance().requestQuit(0);
    });
    const RenderStats& st = RenderStats::last();
    EXPECT_GT(st.drawCalls, static_cast<int>(bikeIds().size()) * 8);
    EXPECT_GT(st.triangles, 20000);

    int w = 0, h = 0, n = 0;
    // Asking for 3 channels fixes the pixel stride used below, whatever the file holds.
    unsigned char* px = stbi_load(shot.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << shot;
    std::set<int> colours;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3) {
            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 3;
            // Keeps the top five bits of each channel, so near-equal shades share a key: (255,
            // 128, 7) gives 31, 16 and 0, packed as 32256.
            colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    stbi_image_free(px);
    EXPECT_GT(colours.size(), 150u);
    driver.reset();
    Engine::resetAll();
}

}  // namespace mc
