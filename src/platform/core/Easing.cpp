// Easing curves for tweens and their names.
#include <cmath>
#include <string>
#include "platform/core/Tween.h"

namespace mc {

// Turns linear tween progress into eased progress and looks up curves by name. Input is clamped to
// 0..1 first, and each curve runs from 0 to 1.
float applyEase(Ease e, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InOutCubic:
            // The second half mirrors the first: 0.25 gives 0.0625 and 0.75 gives 0.9375.
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::OutBounce: {
            const float n1 = 7.5625f, d1 = 2.75f;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                // Centres this arc on its low point, 0.75 at t = 1.5/2.75. At the edge t = 2/2.75
                // the offset is about 0.182, which brings the value back to 1, where the next arc
                // takes over.
                t -= 1.5f / d1;
                return n1 * t * t + 0.75f;
            }
            if (t < 2.5f / d1) {
                t -= 2.25f / d1;
                return n1 * t * t + 0.9375f;
            }
            t -= 2.625f / d1;
            return n1 * t * t + 0.984375f;
        }
    }
    return t;
}

// Names match exactly, case included; on a miss, out keeps its old value.
bool easeFromName(const std::string& name, Ease& out) {
    struct Named {
        const char* name;
        Ease ease;
    };
    static const Named table[] = {
        {"linear", Ease::Linear},           {"easeInOutCubic", Ease::InOutCubic},
        {"easeOutCubic", Ease::OutCubic},   {"easeInQuad", Ease::InQuad},
        {"easeInOutQuad", Ease::InOutQuad}, {"easeOutQuint", Ease::OutQuint},
        {"easeOutBounce", Ease::OutBounce},
    };
    for (const auto& n : table)
        if (name == n.name) {
            out = n.ease;
            return true;
        }
    return false;
}

}  // namespace mc
