// SmoothNoise: improved gradient noise over a 256-entry permutation, quintic fade.
#include "platform/core/SmoothNoise.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace mc {

namespace {

// The permutation is built once from a fixed linear congruential sequence (Fisher-Yates), so
// the noise is identical on every platform and run.
const std::array<uint8_t, 512>& permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t s = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            s = s * 1664525u + 1013904223u;
            std::swap(p[i], p[(s >> 8) % uint32_t(i + 1)]);
        }
        std::array<uint8_t, 512> t{};
        for (int i = 0; i < 512; ++i) t[i] = p[i & 255];
        return t;
    }();
    return table;
}

float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Dot product of the offset (x, y) with one of eight unit-ish gradients.
float grad(uint8_t h, float x, float y) {
    switch (h & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float SmoothNoise::perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = fade(dx), v = fade(dy);
    const uint8_t aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
    const uint8_t ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float x1 = grad(aa, dx, dy) + (grad(ba, dx - 1, dy) - grad(aa, dx, dy)) * u;
    const float x2 = grad(ab, dx, dy - 1) + (grad(bb, dx - 1, dy - 1) - grad(ab, dx, dy - 1)) * u;
    const float n = x1 + (x2 - x1) * v;  // within about [-1, 1]
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace mc
