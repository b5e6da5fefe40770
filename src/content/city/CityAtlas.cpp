// CityAtlas: painting the facade atlas (walls, windows, shop fronts, roofs) for day and night.
#include "content/city/CityAtlas.h"
#include <algorithm>
#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {
// Wall colours: a warm low-poly palette (plaster, brick, sand, slate, mint, terracotta, glass).
constexpr unsigned kWall[CityAtlas::kStyles][CityAtlas::kVariants] = {
    {0xE8DCC8, 0xD9C4A5, 0xF0E6D6, 0xCFC1AE, 0xE3D3BC, 0xD6CDBF},  // plaster
    {0xB5553C, 0xA34A35, 0xC2664A, 0x9C5B48, 0xB86A4E, 0xAA4F3F},  // brick
    {0xD8B27A, 0xE2C28F, 0xCCA46B, 0xE8CFA2, 0xD2AE80, 0xC99F66},  // sandstone
    {0x6F7D8C, 0x5E6B79, 0x7D8A99, 0x66717D, 0x8894A1, 0x58626D},  // slate offices
    {0x9CCFC0, 0xA8D8E0, 0xC9E3A7, 0xF2C6A0, 0xE9A9A2, 0xB9B3E3},  // pastel flats
    {0xC97B4B, 0xD9895A, 0xBE6E43, 0xE09B6B, 0xCF8452, 0xB86540},  // terracotta
    {0x4F7FA6, 0x3F6E94, 0x5E8DB2, 0x46769C, 0x6A99BC, 0x3A6688},  // glass towers
};
constexpr unsigned kRoof[CityAtlas::kStyles] = {0x8A8782, 0x6E5A52, 0x9A8E7C, 0x5A6068,
                                                0x8C8F93, 0x9D5A3C, 0x50565E};

uint32_t hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

struct Painter {
    Texture& tex;
    int tile;
    void rect(int x0, int y0, int x1, int y1, Color c) {
        for (int y = std::max(0, y0); y < std::min(tex.height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(tex.width(), x1); ++x) tex.setPixel(x, y, c);
    }
};

Color shade(Color c, float k, float a = 1) { return Color(c.r * k, c.g * k, c.b * k, a); }

// The night albedo of a wall: the day colour darkened and cooled. Its alpha is 0, so the
// self-illuminated night draw lights it only by the ambient, the moon and the street lights.
Color nightWall(Color day) { return Color(day.r * 0.42f, day.g * 0.44f, day.b * 0.52f, 0); }

// The colour of a lit window at night (alpha 1: it glows); warm, cool or dimmed by curtains.
Color litWindow(uint32_t h) {
    const float k = 0.7f + 0.3f * static_cast<float>((h >> 9) & 7u) / 7.0f;
    switch ((h >> 12) % 4u) {
        case 0:
            return Color(1.0f * k, 0.80f * k, 0.48f * k, 1);  // warm lamp
        case 1:
            return Color(0.95f * k, 0.90f * k, 0.78f * k, 1);  // neutral
        case 2:
            return Color(1.0f * k, 0.68f * k, 0.36f * k, 1);  // curtains
        default:
            return Color(0.72f * k, 0.84f * k, 1.0f * k, 1);  // television blue
    }
}

// One facade tile: 4 x 4 window cells; the style (row) decides the window shape. At night
// about a third of the windows are lit; the rest are dark glass.
void paintFacade(Painter& p, int col, int row, Color wall, bool night, bool ground) {
    const int t = p.tile, ox = col * t, oy = row * t, cell = t / 4;
    const Color base = night ? nightWall(wall) : wall;
    p.rect(ox, oy, ox + t, oy + t, base);
    for (int fy = 0; fy < 4; ++fy)
        for (int fx = 0; fx < 4; ++fx) {
            int cx = ox + fx * cell, cy = oy + fy * cell;
            uint32_t h =
                hash(static_cast<uint32_t>(col * 4 + fx), static_cast<uint32_t>(row * 4 + fy), 7u);
            const Color glassDay(0.30f, 0.42f, 0.55f), glassNight(0.07f, 0.08f, 0.12f, 0);
            Color win = !night ? glassDay : (h % 100) < 34 ? litWindow(h) : glassNight;
            if (ground && fy == 0) {  // shop front: wide window under an awning stripe
                bool open = (h % 100) < 65;
                Color shop = !night ? Color(0.35f, 0.5f, 0.6f)
                             : open ? litWindow(h & ~0x3000u)
                                    : glassNight;
                p.rect(cx + 3, cy + 2, cx + cell - 3, cy + cell - 9, shop);
                Color awning = (h & 1) ? Color(0.8f, 0.2f, 0.2f) : Color(0.2f, 0.45f, 0.7f);
                // Awnings of open shops are lit from below: a faint glow of their own.
                p.rect(cx, cy + cell - 7, cx + cell, cy + cell - 3,
                       night ? shade(awning, 0.55f, open ? 0.35f : 0.0f) : awning);
                continue;
            }
            switch (row) {
                case 3:  // office bands
                    p.rect(cx, cy + cell / 4, cx + cell, cy + cell * 3 / 4, win);
                    break;
                case 6:  // curtain wall with thin mullions
                    p.rect(cx + 1, cy + 1, cx + cell - 1, cy + cell - 1, win);
                    break;
                case 4:  // flats with balconies
                    p.rect(cx + cell / 5, cy + cell / 3, cx + cell * 4 / 5, cy + cell - 3, win);
                    p.rect(cx + 2, cy + 2, cx + cell - 2, cy + cell / 3, shade(base, 0.8f, 0));
                    break;
                default:  // punched windows with a sill
                    p.rect(cx + cell / 4, cy + cell / 4, cx + cell * 3 / 4, cy + cell - 4, win);
                    p.rect(cx + cell / 4 - 1, cy + cell / 4 - 2, cx + cell * 3 / 4 + 1,
                           cy + cell / 4,
                           Color(base.r * 0.75f + 0.2f, base.g * 0.75f + 0.2f,
                                 base.b * 0.75f + 0.2f, night ? 0 : 1));
            }
        }
}

void paintRoof(Painter& p, int col, int row, Color c, bool night) {
    const int t = p.tile, ox = col * t, oy = row * t;
    const Color base = night ? shade(c, 0.45f, 0) : c;
    for (int y = 0; y < t; ++y)
        for (int x = 0; x < t; ++x) {
            float n =
                ((hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 3u) & 15u) / 15.0f -
                 0.5f) *
                0.06f;
            bool seam = (y % 16) == 0;
            float k = seam ? 0.85f : 1.0f;
            p.tex.setPixel(ox + x, oy + y,
                           Color(base.r * k + n, base.g * k + n, base.b * k + n, base.a));
        }
}

// The garage hall: a roller door under a sign band. At night the door is shut (dark metal)
// with a lit strip of windows above it, and the sign glows.
void paintGarage(Painter& p, int col, int row, bool night) {
    const int t = p.tile, ox = col * t, oy = row * t;
    const Color wallDay(0.85f, 0.33f, 0.18f), doorDay(0.75f, 0.76f, 0.78f);
    p.rect(ox, oy, ox + t, oy + t, night ? nightWall(wallDay) : wallDay);
    const Color door = night ? shade(doorDay, 0.5f, 0) : doorDay;
    p.rect(ox + t / 8, oy, ox + t * 7 / 8, oy + t * 5 / 8, door);
    for (int y = oy + 4; y < oy + t * 5 / 8; y += 6)
        p.rect(ox + t / 8, y, ox + t * 7 / 8, y + 1, shade(door, 0.8f, 0));
    if (night)
        p.rect(ox + t / 8, oy + t * 5 / 8 + 3, ox + t * 7 / 8, oy + t * 5 / 8 + 8, litWindow(0));
    p.rect(ox, oy + t * 3 / 4, ox + t, oy + t * 7 / 8,
           night ? Color(0.3f, 0.9f, 1.0f, 1) : Color(0.15f, 0.15f, 0.18f));
}
}  // namespace

void CityAtlas::tileRect(int column, int row, Vec2& uvMin, Vec2& uvMax) {
    const float inset = 2.0f / 128.0f;
    uvMin = {(column + inset) / kTiles, (row + inset) / kTiles};
    uvMax = {(column + 1 - inset) / kTiles, (row + 1 - inset) / kTiles};
}

std::shared_ptr<Texture> CityAtlas::generate(bool night, int size) {
    auto tex = std::make_shared<Texture>(size, size);
    Painter p{*tex, size / kTiles};
    for (int row = 0; row < kStyles; ++row) {
        for (int col = 0; col < kVariants; ++col)
            paintFacade(p, col, row, Color::hex(kWall[row][col]), night, false);
        paintRoof(p, kRoofColumn, row, Color::hex(kRoof[row]), night);
        paintFacade(p, kGroundColumn, row, Color::hex(kWall[row][0]), night, true);
    }
    paintGarage(p, 0, kGarageRow, night);
    for (int col = 1; col < kTiles; ++col)
        paintRoof(p, col, kGarageRow, Color::hex(0x7A7A78), night);
    tex->touch();
    return tex;
}

}  // namespace mc
