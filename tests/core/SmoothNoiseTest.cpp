// Smooth noise: within [0, 1], one half at the lattice points, continuous, and varied between them.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include "platform/core/SmoothNoise.h"

namespace mc::test {
namespace {

TEST(SmoothNoiseTest, BoundedSmoothAndVaried) {
    float lo = 1, hi = 0, biggestStep = 0;
    for (int i = 0; i < 4000; ++i) {
        const float x = i * 0.01f, y = 37.3f;
        const float v = SmoothNoise::perlin(x, y);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        biggestStep = std::max(biggestStep, std::fabs(SmoothNoise::perlin(x + 0.01f, y) - v));
    }
    EXPECT_LT(lo, 0.3f);  // it wanders well to both sides of the middle
    EXPECT_GT(hi, 0.7f);
    EXPECT_LT(biggestStep, 0.05f);  // no jumps
    EXPECT_FLOAT_EQ(SmoothNoise::perlin(3, 8), 0.5f);
    // Different seeds (second argument) give different wandering.
    EXPECT_NE(SmoothNoise::perlin(1.37f, 10.5f), SmoothNoise::perlin(1.37f, 61.5f));
    EXPECT_EQ(SmoothNoise::perlin(2.5f, 4.25f), SmoothNoise::perlin(2.5f, 4.25f));
}

}  // namespace
}  // namespace mc::test
