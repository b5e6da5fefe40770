// ShellIcons: icons drawn from a few signed-distance shapes with a soft edge, and gradient
// backgrounds with a road and skyline, all generated at first use.
#include "content/shell/ShellIcons.h"
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Generates the shell's icons and loading backgrounds as textures, without image files. An icon is
// a list of layers, each a colour with a signed-distance shape; paint evaluates them per pixel in
// list order, turns distance into opacity with cover and blends with over, so later layers hide
// earlier ones. Backgrounds are instead coloured straight from the pixel's position.
// registerShellIcons only stores factories by path, so it has to run before those paths are
// loaded. Shape coordinates are written for 128 pixels with the centre at 64, so changing the size
// means moving the shapes too.
constexpr int kIcon = 128;

float circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}
// hw and hh are half sizes. Outside, the first term measures to the nearest edge or corner;
// inside, the second gives the negative depth to the nearest edge. For a box at (64, 64) with half
// sizes 7 and 24, the point (74, 92) gives dx 3, dy 4 and distance 5, while the centre gives -7.
float box(float x, float y, float cx, float cy, float hw, float hh) {
    const float dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}
// Opacity falls from 1 to 0 across two thirds of a pixel: full at d = -1/3, half on the edge
// itself, none at d = 1/3.
float cover(float d) { return std::clamp(0.5f - d * 1.5f, 0.0f, 1.0f); }

Color over(Color dst, Color src, float a) {
    // Colours are not premultiplied by alpha, so the weighted sum is divided by the resulting
    // alpha. A half-covered opaque source over an empty pixel gives out 0.5 and keeps its own
    // colour undimmed.
    a *= src.a;
    const float out = a + dst.a * (1 - a);
    // Two fully transparent inputs would otherwise divide by zero in mix.
    if (out <= 0) return {0, 0, 0, 0};
    auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / out; };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), out};
}

// Paints layers: each gives a distance (negative inside) and a colour at a pixel (y up).
using Layer = std::function<float(float x, float y, Color& c)>;

std::shared_ptr<Texture> paint(const std::vector<Layer>& layers) {
    auto t = std::make_shared<Texture>(kIcon, kIcon);
    t->repeat = false;
    for (int py = 0; py < kIcon; ++py)
        for (int px = 0; px < kIcon; ++px) {
            // Sampling at pixel centres keeps a shape centred on 64 symmetric: pixels 63 and 64
            // sit at 63.5 and 64.5.
            const float x = px + 0.5f, y = py + 0.5f;  // texture rows run bottom-up
            Color c{0, 0, 0, 0};
            for (const Layer& l : layers) {
                Color lc;
                const float d = l(x, y, lc);
                c = over(c, lc, cover(d));
            }
            t->setPixel(px, py, c);
        }
    return t;
}

Layer solid(Color col, std::function<float(float, float)> shape) {
    return [col, shape](float x, float y, Color& c) {
        c = col;
        return shape(x, y);
    };
}

std::shared_ptr<Texture> coinIcon() {
    return paint(
        {solid(Color::hex(0xB7791F), [](float x, float y) { return circle(x, y, 64, 64, 58); }),
         solid(Color::hex(0xF6C343), [](float x, float y) { return circle(x, y, 64, 64, 50); }),
         solid(Color::hex(0xD69E2E), [](float x, float y) { return circle(x, y, 64, 64, 34); }),
         solid(Color::hex(0xFFF3C4), [](float x, float y) {
             return std::max(box(x, y, 64, 64, 7, 24), -circle(x, y, 64, 64, 0));
         })});
}

std::shared_ptr<Texture> brawnIcon() {
    // A lightning bolt on a green disc.
    auto bolt = [](float x, float y) {
        const float a = box(x, y, 70, 82, 10, 26);
        const float b = box(x, y, 58, 46, 10, 26);
        const float c = box(x, y, 64, 64, 18, 6);
        // The smallest of several distances is the union of their shapes, here an upper bar to the
        // right and a lower one to the left, joined by a crossbar.
        return std::min({a, b, c});
    };
    return paint(
        {solid(Color::hex(0x2F855A), [](float x, float y) { return circle(x, y, 64, 64, 58); }),
         solid(Color::hex(0x48BB78), [](float x, float y) { return circle(x, y, 64, 64, 50); }),
         solid(Color::hex(0xFFFBEA), bolt)});
}

std::shared_ptr<Texture> bikeIcon() {
    // Taking the absolute distance to a circle and subtracting 6 turns the disc into a ring,
    // covering radii 14 to 26.
    auto wheel = [](float x, float y, float cx) { return std::fabs(circle(x, y, cx, 40, 20)) - 6; };
    return paint({solid(Color::hex(0x2B6CB0),
                        [](float x, float y) { return box(x, y, 64, 64, 60, 60) - 0; }),
                  solid(Color::hex(0xEDF2F7), [=](float x, float y) {
                      return std::min({wheel(x, y, 32), wheel(x, y, 96), box(x, y, 64, 62, 30, 9),
                                       box(x, y, 84, 78, 8, 14), box(x, y, 48, 76, 14, 5)});
                  })});
}

std::shared_ptr<Texture> packIcon() {
    return paint(
        {solid(Color::hex(0xC53030), [](float x, float y) { return box(x, y, 64, 52, 46, 36); }),
         solid(Color::hex(0xE53E3E), [](float x, float y) { return box(x, y, 64, 92, 52, 10); }),
         solid(Color::hex(0xF6E05E),
               [](float x, float y) {
                   return std::min(box(x, y, 64, 60, 8, 46), box(x, y, 64, 92, 52, 5));
               }),
         solid(Color::hex(0xF6E05E), [](float x, float y) {
             // The two rings reach 14 pixels from their centres, so the loops of the bow just
             // touch at x = 64.
             return std::min(std::fabs(circle(x, y, 50, 110, 10)) - 4,
                             std::fabs(circle(x, y, 78, 110, 10)) - 4);
         })});
}

std::shared_ptr<Texture> lockIcon() {
    return paint(
        {solid(Color::hex(0xCBD5E0),
               [](float x, float y) {
                   // The larger of two distances is the intersection: 74 - y is negative only
                   // above y = 74, which keeps the upper half of the ring.
                   return std::max(std::fabs(circle(x, y, 64, 74, 26)) - 7, 74 - y - 0.0f);
               }),
         solid(Color::hex(0xCBD5E0),
               [](float x, float y) {
                   // The legs span x 31 to 45 and 83 to 97, the same width as the ring's ends at y
                   // = 74, so the shackle runs on without a step until the body, painted later,
                   // covers it.
                   return std::min(box(x, y, 38, 66, 7, 10), box(x, y, 90, 66, 7, 10));
               }),
         solid(Color::hex(0xECC94B),
               [](float x, float y) { return box(x, y, 64, 44, 38, 28) - 4; }),
         solid(Color::hex(0x744210), [](float x, float y) { return box(x, y, 64, 44, 5, 12); })});
}

// Two bars on a round dark disc; the corners stay clear (the pause toggle takes hits only on the
// disc).
std::shared_ptr<Texture> pauseIcon() {
    return paint(
        {solid(Color::hex(0xEDF2F7), [](float x, float y) { return circle(x, y, 64, 64, 60); }),
         solid(Color::hex(0x1F2B3A), [](float x, float y) { return circle(x, y, 64, 64, 54); }),
         solid(Color::hex(0xEDF2F7), [](float x, float y) {
             return std::min(box(x, y, 48, 64, 9, 28), box(x, y, 80, 64, 9, 28));
         })});
}

// A dusk sky, a skyline and a road vanishing to the horizon, in three palettes.
std::shared_ptr<Texture> background(int variant) {
    // Each row holds the upper sky colour, then the horizon colour. variant indexes it unchecked,
    // so callers must pass 0 to 2.
    static const uint32_t skies[3][2] = {
        {0x1A365D, 0xF6AD55}, {0x22543D, 0x9AE6B4}, {0x44337A, 0xFBB6CE}};
    const Color top = Color::hex(skies[variant][0]), bottom = Color::hex(skies[variant][1]);
    const int w = 320, h = 180;
    auto t = std::make_shared<Texture>(w, h);
    t->repeat = false;
    const Color city = Color::hex(0x1A202C), road = Color::hex(0x2D3748),
                line = Color::hex(0xF6E05E);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const float u = (px + 0.5f) / w, v = (py + 0.5f) / h;  // rows run bottom-up
            // The horizon lies at v = 0.35; the blend runs from there to the top edge, so v =
            // 0.675 is halfway.
            Color c = Color::lerp(bottom, top, std::clamp((v - 0.35f) / 0.65f, 0.0f, 1.0f));
            // Skyline: blocks of pseudo-random heights.
            const int block = static_cast<int>(u * 24);
            // Heights fall between 0.42 and 0.60 of the picture. They depend only on block and
            // variant, so a given background looks the same each time it is drawn.
            const float bh = 0.42f + 0.18f * std::fabs(std::sin(block * 12.9898f + variant));
            if (v < bh && v > 0.35f) c = city;
            if (v <= 0.35f) {
                // Half the road's width as a fraction of the picture: 0.52 at the bottom edge,
                // which fills the whole row, narrowing to 0.02 at the horizon.
                const float half = (0.35f - v) / 0.35f * 0.5f + 0.02f;
                if (std::fabs(u - 0.5f) < half) {
                    c = road;
                    const float dash = std::fmod((0.35f - v) * 12.0f / (v + 0.05f), 1.0f);
                    // The line's width is 3 percent of the road's, so both narrow together towards
                    // the horizon.
                    if (std::fabs(u - 0.5f) < half * 0.03f && dash < 0.5f) c = line;
                } else {
                    c = Color::hex(0x718096);
                }
            }
            t->setPixel(px, py, c);
        }
    return t;
}

}  // namespace

void registerShellIcons() {
    const std::pair<const char*, std::shared_ptr<Texture> (*)()> icons[] = {
        {"UI/Icons/Coin", &coinIcon},
        {"UI/Icons/Brawn", &brawnIcon},
        {"UI/Icons/Bike", &bikeIcon},
        {"UI/Icons/Pack", &packIcon},
        {"UI/Icons/Lock", &lockIcon},
        {"UI/Icons/Pause", &pauseIcon}};
    // The init-capture copies the function pointer into the lambda, which therefore stays valid
    // after the local table is gone.
    for (const auto& [path, make] : icons)
        Resources::registerAsset(path,
                                 [make = make]() -> std::shared_ptr<Asset> { return make(); });
    // v is captured by value, so each factory keeps its own number. The bound has to match the
    // number of palettes in background.
    for (int v = 0; v < 3; ++v)
        Resources::registerAsset("UI/Backgrounds/Load" + std::to_string(v),
                                 [v]() -> std::shared_ptr<Asset> { return background(v); });
}

}  // namespace mc
