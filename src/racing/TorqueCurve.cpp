// TorqueCurve: piecewise-linear evaluation.
#include "racing/TorqueCurve.h"
#include <cstddef>

namespace mc {

float TorqueCurve::evaluate(float rpm) const {
    if (keys.empty()) return 0;
    if (rpm <= keys.front().rpm) return keys.front().torque;
    for (std::size_t k = 1; k < keys.size(); ++k) {
        const Key& a = keys[k - 1];
        const Key& b = keys[k];
        // Earlier keys failed this test, so rpm lies above a.rpm. Between 1000 rpm with 100 and
        // 3000 rpm with 200, 1500 rpm gives 100 + 100 * 500 / 2000 = 125.
        if (rpm <= b.rpm) {
            const float span = b.rpm - a.rpm;
            return span > 0 ? a.torque + (b.torque - a.torque) * (rpm - a.rpm) / span : b.torque;
        }
    }
    return keys.back().torque;
}

}  // namespace mc
