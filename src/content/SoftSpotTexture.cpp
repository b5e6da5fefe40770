// A round soft spot texture (see SoftSpotTexture.h).
#include "content/SoftSpotTexture.h"
#include <algorithm>
#include <cmath>
#include "platform/render/Texture.h"

namespace mc {

// Each pixel's alpha comes from its distance to the centre, divided by a rim radius that may vary
// with angle.
std::shared_ptr<Texture> softSpotTexture(int size, Color c, float power, float lumps) {
    auto t = std::make_shared<Texture>(size, size);
    t->repeat = false;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres in -1..1: size 4 gives -0.75, -0.25, 0.25, 0.75.
            float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
            float rim = 1.0f;
            if (lumps > 0) {
                float angle = std::atan2(v, u);
                // The 0.3 floor keeps the divisor below above zero.
                rim = std::max(0.3f, 1.0f - lumps * (0.5f + 0.5f * std::sin(angle * 5 + 1.3f) *
                                                                std::cos(angle * 3)));
            }
            // Capping at 1 keeps the power's base from going negative.
            float d = std::min(1.0f, std::sqrt(u * u + v * v) / rim);
            float a = std::pow(1.0f - d, power);
            t->setPixel(x, y, {c.r, c.g, c.b, c.a * a});
        }
    return t;
}

}  // namespace mc
