// SmoothNoise: two-dimensional gradient (Perlin) noise with values in about [0, 1], smooth in
// both arguments and the same for the same arguments on every run (a fixed permutation table).
// Computer drivers use it to wander across the track and to vary their throttle.
#pragma once

namespace mc {

class SmoothNoise {
public:
    SmoothNoise() = delete;
    // 0.5 at every whole-number lattice point; stays within [0, 1].
    static float perlin(float x, float y);
};

}  // namespace mc
