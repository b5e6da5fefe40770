// TorqueCurve: engine torque (N*m) as a function of rpm, given as keys joined by straight lines
// and held flat beyond the first and last key.
#pragma once
#include <vector>

namespace mc {

struct TorqueCurve {
    struct Key {
        float rpm = 0;
        float torque = 0;
    };
    std::vector<Key> keys;  // in rising rpm

    float evaluate(float rpm) const;  // 0 without keys
};

}  // namespace mc
