// TrafficRandom: a small seeded generator (splitmix64) that gives the same sequence on every
// platform; traffic and the generated city use it so that a seed always gives the same world.
#pragma once
#include <cstdint>

namespace mc {

class TrafficRandom {
public:
    explicit TrafficRandom(uint64_t seed = 1) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float unit() { return static_cast<float>(next() >> 40) / 16777216.0f; }  // [0, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    bool chance(float p) { return unit() < p; }

private:
    uint64_t state_;
};

}  // namespace mc
