// GearSprites: seven-segment digits with soft edges on a transparent ground.
#include "content/race/GearSprites.h"
#include <algorithm>
#include <cmath>
#include "platform/render/Texture.h"

namespace mc {

namespace {

constexpr int kW = 64, kH = 96;

// Segment masks a b c d e f g (bit 0 = a) of the digits 1 to 6.
constexpr unsigned kDigits[] = {0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D};

// Distance from (x, y) to the segment from (ax, ay) to (bx, by).
float segDist(float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float px = ax + t * dx - x, py = ay + t * dy - y;
    return std::sqrt(px * px + py * py);
}

}  // namespace

std::string GearSprites::path(int gearIndex) { return "Race/Gears/" + std::to_string(gearIndex); }

std::shared_ptr<Texture> GearSprites::make(int gearIndex) {
    auto t = std::make_shared<Texture>(kW, kH);
    t->repeat = false;
    const unsigned mask = kDigits[std::clamp(gearIndex, 0, kCount - 1)];
    // Corners of the digit (row 0 is the bottom).
    const float l = 14, r = 50, top = 84, mid = 48, bot = 12;
    const float seg[7][4] = {{l, top, r, top}, {r, top, r, mid}, {r, mid, r, bot}, {l, bot, r, bot},
                             {l, mid, l, bot}, {l, top, l, mid}, {l, mid, r, mid}};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float d = 1e9f;
            for (int s = 0; s < 7; ++s)
                if (mask & (1u << s))
                    d = std::min(d, segDist(x + 0.5f, y + 0.5f, seg[s][0] + (s == 1 || s == 2 ? 0 : 0),
                                            seg[s][1], seg[s][2], seg[s][3]));
            const float a = std::clamp(6.5f - d, 0.0f, 1.0f);
            t->setPixel(x, y, {1, 1, 1, a});
        }
    return t;
}

}  // namespace mc
