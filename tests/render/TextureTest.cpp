// Texture pixel access and bilinear sampling with wrap and clamp.
#include <gtest/gtest.h>

#include "platform/render/Texture.h"

using namespace mc;

TEST(Texture, PixelsRoundTripAndClampChannels) {
    Texture t(4, 2);
    t.setPixel(3, 1, Color(1, 0.5f, 0, 1));
    t.setPixel(0, 0, Color(2, -1, 0.25f, 0.5f));
    t.setPixel(9, 9, Color::red());  // outside: ignored
    EXPECT_NEAR(t.getPixel(3, 1).g, 128 / 255.0f, 1e-6f);
    Color c = t.getPixel(0, 0);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
}

TEST(Texture, BilinearSampleWrapsOrClamps) {
    Texture t(2, 1);
    t.setPixel(0, 0, Color::black());
    t.setPixel(1, 0, Color::white());
    struct Case {
        bool repeat;
        float u;
        float expected;
    };
    const Case cases[] = {
        {true, 0.25f, 0.0f},  // texel centre of the black texel
        {true, 0.5f, 0.5f},   // half way between the two centres
        {true, 0.75f, 1.0f},
        {true, 0.0f, 0.5f},   // the left edge blends with the wrapped-around white texel
        {false, 0.0f, 0.0f},  // clamped: stays black
        {true, 1.25f, 0.0f},  // one whole repeat further
    };
    for (const auto& c : cases) {
        t.repeat = c.repeat;
        EXPECT_NEAR(t.sample(c.u, 0.5f).r, c.expected, 1e-5f)
            << "u=" << c.u << " repeat=" << c.repeat;
    }
    EXPECT_EQ(Texture().sample(0.5f, 0.5f), Color::clear());
}

TEST(Texture, FillAndResize) {
    Texture t(2, 2);
    unsigned rev = t.revision();
    t.fill(Color(0, 0, 1, 1));
    EXPECT_GT(t.revision(), rev);
    EXPECT_EQ(t.getPixel(1, 1), Color(0, 0, 1, 1));
    t.resize(3, 1);
    EXPECT_EQ(t.pixels().size(), 12u);
}
