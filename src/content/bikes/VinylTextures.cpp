// Vinyl pattern generators: value-noise camouflage, colour patterns and plain stripe graphics.
// Everything is computed from pixel coordinates and fixed seeds, so the textures are the same
// on every run.
#include "content/bikes/VinylTextures.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Paints square textures by evaluating a colour function at each pixel. A family name and an index
// select a function from (u, v) to a colour, and make samples it over the image and stores bytes.
// The camouflage rests on layered noise, the colour patterns on hue arithmetic and the plain ones
// on grey shapes over white. Randomness comes from an integer hash with fixed seeds, so no state
// is kept between calls. registerAll publishes each combination under a path that ends in a
// three-digit index.
constexpr int kPatterns = 6;  // "000" .. "005"
constexpr float kPi = 3.14159265f;

// Mixes in unsigned arithmetic, where overflow wraps by definition. The low 24 bits fit a float
// exactly, so the result runs from 0 to 1 with both ends possible.
float hash2(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / float(0xFFFFFF);
}

// Tileable value noise with `cells` cells across the texture.
float valueNoise(float u, float v, int cells, uint32_t seed) {
    float x = u * cells, y = v * cells;
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = x - x0, fy = y - y0;
    // Smoothstep flattens the slope at the cell borders; plain linear weights would show the grid
    // as creases.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        // Corners wrap round the grid: with 4 cells, corner 4 reads corner 0 and -1 reads 3. That
        // makes opposite edges of the texture match.
        return hash2(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// The weights add up to 1, so the sum keeps the 0 to 1 range that the camouflage thresholds
// expect. Doubling a whole cell count keeps each layer tileable.
float fbm(float u, float v, int cells, uint32_t seed) {
    return valueNoise(u, v, cells, seed) * 0.6f + valueNoise(u, v, cells * 2, seed + 7) * 0.3f +
           valueNoise(u, v, cells * 4, seed + 13) * 0.1f;
}

using Pattern = std::function<Color(float u, float v)>;

Color grey(float g) { return {g, g, g, 1}; }

// Camouflage: three or four tones picked by thresholds of layered noise (tinted by the vinyl
// colour, so the tones are greys).
Pattern camouflage(int index) {
    struct Style {
        int cells;
        float t0, t1, t2;
        bool digital;
    };
    static const Style styles[] = {{4, 0.42f, 0.55f, 0.68f, false},
                                   {6, 0.45f, 0.58f, 0.7f, false},
                                   {3, 0.4f, 0.52f, 0.62f, true},
                                   {8, 0.48f, 0.6f, 0.72f, true},
                                   {5, 0.5f, 0.5f, 0.66f, false}};
    // Index 1 takes the first style and 5 the last. Index 0 would give -1 here, but make answers
    // it before calling. In the last style t0 equals t1, so the 0.6 tone drops out and three tones
    // remain.
    const Style st = styles[(index - 1) % 5];
    uint32_t seed = 101u + index * 17u;
    return [st, seed](float u, float v) {
        if (st.digital) {  // blocky pixels
            // Snapping to a 48-step grid gives blocks of 5 or 6 pixels in a 256 pixel texture.
            const float q = 1.0f / 48;
            u = std::floor(u / q) * q;
            v = std::floor(v / q) * q;
        }
        float n = fbm(u, v, st.cells, seed);
        if (n < st.t0) return grey(0.35f);
        if (n < st.t1) return grey(0.6f);
        if (n < st.t2) return grey(0.8f);
        return grey(1.0f);
    };
}

Color hsv(float h, float s, float v) {
    // Keeps the fraction only, so callers may pass hues beyond 1: 1.1 becomes 0.1.
    h = h - std::floor(h);
    // c is the spread between the strongest and weakest channel, x the middle one and m the base
    // added to all three. For h = 0.5, s = 0.6, v = 1: c = 0.6, x = 0.6, m = 0.4 and k = 3, which
    // gives (0.4, 1, 1).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int k = static_cast<int>(h * 6) % 6;
    if (k == 0) {
        r = c;
        g = x;
    } else if (k == 1) {
        r = x;
        g = c;
    } else if (k == 2) {
        g = c;
        b = x;
    } else if (k == 3) {
        g = x;
        b = c;
    } else if (k == 4) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    return {r + m, g + m, b + m, 1};
}

Pattern colorful(int index) {
    switch (index) {
        case 1:  // diagonal rainbow bands
            // u + v reaches almost 2, giving twelve bands; the hues of the first six repeat in the
            // rest through the wrap in hsv.
            return [](float u, float v) { return hsv(std::floor((u + v) * 6) / 6.0f, 0.55f, 1); };
        case 2:  // polka dots on white
            return [](float u, float v) {
                float fu = u * 10 - std::floor(u * 10) - 0.5f,
                      fv = v * 10 - std::floor(v * 10) - 0.5f;
                int cell = static_cast<int>(std::floor(u * 10) + std::floor(v * 10) * 10);
                // 0.09 is a squared radius, so a dot spans 0.3 of its cell to each side. The cell
                // number seeds the hue, giving each dot one flat colour.
                return fu * fu + fv * fv < 0.09f ? hsv(hash2(cell, 3, 5), 0.6f, 1) : Color::white();
            };
        case 3:  // waves
            return [](float u, float v) {
                float w = v + 0.06f * std::sin(u * 2 * kPi * 3);
                return hsv(0.55f + 0.1f * std::floor(w * 8) / 8,
                           0.45f + 0.3f * (std::floor(w * 8) / 8), 1);
            };
        case 4:  // sunset gradient with a sun disc
            return [](float u, float v) {
                float du = u - 0.5f, dv = v - 0.35f;
                if (du * du + dv * dv < 0.04f) return Color::hex(0xFFE08A);
                // The hue climbs from 0.95 to 1.1, passing through red at 1.0.
                return hsv(0.95f + v * 0.15f, 0.6f, 1);
            };
        default:  // triangles
            return [](float u, float v) {
                int a = static_cast<int>(std::floor(u * 8)),
                    b = static_cast<int>(std::floor(v * 8));
                float fu = u * 8 - a, fv = v * 8 - b;
                int t = fu > fv ? 1 : 0;
                // a * 2 + t gives the two halves of a square different hash inputs: column 3
                // yields 6 and 7.
                return hsv(hash2(a * 2 + t, b, 23), 0.5f, 0.95f + 0.05f * t);
            };
    }
}

Pattern plain(int index) {
    switch (index) {
        case 1:  // twin racing stripes along the body (u runs front to back)
            return [](float, float v) {
                float d = std::fabs(v - 0.5f);
                // The distance from the centre line mirrors the stripe: it covers v from 0.38 to
                // 0.45 and from 0.55 to 0.62.
                return (d > 0.05f && d < 0.12f) ? grey(0.2f) : Color::white();
            };
        case 2:  // pinstripes
            return [](float, float v) {
                return std::fmod(v * 16, 1.0f) < 0.12f ? grey(0.25f) : Color::white();
            };
        case 3:  // chevrons
            return [](float u, float v) {
                // The distance from the middle shifts the phase, which bends straight bars into a
                // V.
                float s = std::fmod(u * 6 + std::fabs(v - 0.5f) * 4, 1.0f);
                return s < 0.35f ? grey(0.3f) : Color::white();
            };
        case 4:  // checker band
            return [](float u, float v) {
                if (std::fabs(v - 0.5f) > 0.18f) return Color::white();
                int c = (static_cast<int>(u * 16) + static_cast<int>(v * 16)) & 1;
                return c ? grey(0.15f) : Color::white();
            };
        default:  // fade from dark to white
            // White is reached at u = 1 / 1.6 = 0.625 and holds from there on.
            return [](float u, float) { return grey(0.25f + 0.75f * std::min(1.0f, u * 1.6f)); };
    }
}

}  // namespace

// registerAll walks this list and make compares against the same names, so a new family has to be
// added in both places.
const std::vector<std::string>& VinylTextures::families() {
    static const std::vector<std::string> f = {"Camouflage", "Colorful", "Plain"};
    return f;
}

int VinylTextures::patternCount() { return kPatterns; }

std::shared_ptr<Texture> VinylTextures::make(const std::string& family, int index) {
    if (index < 0 || index >= kPatterns) return nullptr;
    Pattern p;
    if (index == 0)
        p = [](float, float) { return Color::white(); };
    else if (family == "Camouflage")
        p = camouflage(index);
    else if (family == "Colorful")
        p = colorful(index);
    else if (family == "Plain")
        p = plain(index);
    else
        return nullptr;
    auto t = std::make_shared<Texture>(kSize, kSize);
    auto& px = t->pixels();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples pixel centres, so u and v stay strictly between 0 and 1.
            Color c = p((x + 0.5f) / kSize, (y + 0.5f) / kSize);
            uint8_t* o = &px[(static_cast<size_t>(y) * kSize + x) * 4];
            // Clamping comes before the cast, as a value outside 0 to 255 would not survive in a
            // byte. 0.5 becomes lround(127.5) = 128.
            o[0] = static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, c.r)) * 255));
            o[1] = static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, c.g)) * 255));
            o[2] = static_cast<uint8_t>(std::lround(std::fmin(1.f, std::fmax(0.f, c.b)) * 255));
            o[3] = 255;
        }
    return t;
}

void VinylTextures::registerAll() {
    for (const std::string& family : families())
        for (int i = 0; i < kPatterns; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "%03d", i);
            // The function captures the family and index by value, so it does not depend on the
            // loop variables after registration.
            Resources::registerAsset("Vinyls/" + family + "/" + name,
                                     [family, i] { return make(family, i); });
        }
}

}  // namespace mc
