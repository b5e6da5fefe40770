// The game's seeded generator: xoshiro128** seeded through splitmix64, so a seed gives one run.
#include "platform/core/Random.h"

namespace mc {

namespace {
// Keeps one generator state that all draws share, so an extra draw anywhere shifts every later
// result. Each float or integer draw takes one step of next, except an empty integer range, which
// takes none. Drawing before seed is called uses seed 0.
uint32_t g_s[4];
bool g_seeded = false;

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
void ensureSeeded() {
    if (!g_seeded) Random::seed(0);
}
}  // namespace

void Random::seed(uint64_t s) {
    uint64_t x = s;
    uint64_t a = splitmix(x), b = splitmix(x);
    g_s[0] = static_cast<uint32_t>(a);
    g_s[1] = static_cast<uint32_t>(a >> 32);
    g_s[2] = static_cast<uint32_t>(b);
    g_s[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero forever, since the steps only xor, shift and rotate.
    if ((g_s[0] | g_s[1] | g_s[2] | g_s[3]) == 0) g_s[0] = 1;
    g_seeded = true;
}

uint32_t Random::next() {
    ensureSeeded();
    uint32_t result = rotl(g_s[1] * 5, 7) * 9;
    uint32_t t = g_s[1] << 9;
    g_s[2] ^= g_s[0];
    g_s[3] ^= g_s[1];
    g_s[1] ^= g_s[2];
    g_s[0] ^= g_s[3];
    g_s[2] ^= t;
    g_s[3] = rotl(g_s[3], 11);
    return result;
}

float Random::value() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float Random::range(float lo, float hi) {
    // 24 bits over [0, 1] inclusive so hi itself can come out.
    float t = static_cast<float>(next() >> 8) * (1.0f / 16777215.0f);
    return lo + (hi - lo) * t;
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hiExclusive) - lo);
    // Scales the draw to the span by keeping the high 32 bits: a draw of 0x80000000 with span 6
    // gives 3. The product needs 64 bits.
    uint64_t r = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(lo + static_cast<int64_t>(r));
}

}  // namespace mc
