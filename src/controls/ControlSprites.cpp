// Control sprites: anti-aliased white shapes drawn into small textures on first use.
#include "controls/ControlSprites.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "platform/core/Resources.h"
#include "platform/core/Vec.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// A texture whose pixels come from shade(u, v) -> (brightness, alpha), u and v in -1..1.
std::shared_ptr<Texture> paint(int w, int h, const std::function<Vec2(float, float)>& shade) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
            Vec2 s = shade(u, v);
            float b = std::clamp(s.x, 0.0f, 1.0f), a = std::clamp(s.y, 0.0f, 1.0f);
            t->setPixel(x, y, Color(b, b, b, a));
        }
    return t;
}

// Coverage of an edge at signed distance d (negative inside), with a soft edge of `soft`.
float cover(float d, float soft) { return std::clamp(0.5f - d / soft, 0.0f, 1.0f); }

std::shared_ptr<Asset> makeRound() {
    return paint(96, 96, [](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        float rim = r > 0.82f ? 0.75f : 1.0f;
        return Vec2{rim, cover(r - 0.98f, 0.04f)};
    });
}

std::shared_ptr<Asset> makePedal() {
    return paint(64, 96, [](float u, float v) {
        // Rounded rectangle with horizontal grooves.
        float dx = std::max(std::fabs(u) - 0.7f, 0.0f), dy = std::max(std::fabs(v) - 0.8f, 0.0f);
        float d = std::sqrt(dx * dx + dy * dy) - 0.25f;
        float groove = std::fabs(std::fmod(v + 1.0f, 0.3f) - 0.15f) < 0.03f && std::fabs(u) < 0.7f
                           ? 0.7f
                           : 1.0f;
        float rim = d > -0.08f ? 0.75f : groove;
        return Vec2{rim, cover(d, 0.04f)};
    });
}

std::shared_ptr<Asset> makeArrow(bool right) {
    return paint(96, 96, [right](float u, float v) {
        if (!right) u = -u;
        // Triangle pointing to +u: inside when u > -0.6 and |v| < (0.7 - u) * 0.75.
        float d = std::max(-0.6f - u, std::fabs(v) - (0.7f - u) * 0.75f);
        return Vec2{1.0f, cover(d, 0.04f)};
    });
}

std::shared_ptr<Asset> makeWheel() {
    return paint(128, 128, [](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        float ring = std::max(r - 0.97f, 0.78f - r);
        // Three spokes (left, right, down) and a hub.
        float spokeH = std::max(std::fabs(v) - 0.09f, r - 0.8f);
        float spokeV = std::max(std::max(std::fabs(u) - 0.09f, v), r - 0.8f);
        float hub = r - 0.25f;
        float d = std::min({ring, spokeH, spokeV, hub});
        float shade = r > 0.78f ? 1.0f : 0.85f;
        // A marker at the top of the rim shows the wheel's turn.
        if (r > 0.78f && std::fabs(u) < 0.08f && v > 0) shade = 0.55f;
        return Vec2{shade, cover(d, 0.03f)};
    });
}

std::shared_ptr<Asset> makeLever() {
    return paint(32, 96, [](float u, float v) {
        float bar = std::max(std::fabs(u) - 0.35f, std::fabs(v) - 0.9f);
        float knobY = v - 0.75f;  // the knob sits at the top (row 0 is the bottom)
        float knob = std::sqrt(u * u * 0.35f + knobY * knobY) - 0.3f;
        float d = std::min(bar, knob);
        return Vec2{knob < 0 ? 0.8f : 1.0f, cover(d, 0.06f)};
    });
}

}  // namespace

void registerControlSprites() {
    Resources::registerAsset("Controls/Round", makeRound);
    Resources::registerAsset("Controls/Pedal", makePedal);
    Resources::registerAsset("Controls/ArrowRight", [] { return makeArrow(true); });
    Resources::registerAsset("Controls/ArrowLeft", [] { return makeArrow(false); });
    Resources::registerAsset("Controls/Wheel", makeWheel);
    Resources::registerAsset("Controls/Lever", makeLever);
}

}  // namespace mc
