// Seeded random numbers for game rules (one generator, --seed N).
#pragma once
#include <cstdint>

namespace mc {

class Random {
public:
    static void seed(uint64_t s);
    static float value();                       // [0, 1)
    static float range(float lo, float hi);     // [lo, hi]
    static int range(int lo, int hiExclusive);  // lo when the range is empty
    static uint32_t next();
};

}  // namespace mc
