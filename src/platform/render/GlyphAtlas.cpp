// GlyphAtlas: FreeType faces, glyph rasterisation and shelf packing into the atlas texture.
#include "platform/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {
// Rasterises glyphs on first request and packs them into one square texture, caching each by code
// point and pixel size. glyph() picks a face, place() finds room on the current shelf, and the
// coverage goes into the texture's alpha. When room runs out, full_ is set and glyphs stay blank
// until compactIfFull() empties the atlas. Without any font, sizes are estimated so that layout
// still works.
constexpr int kAtlasSize = 2048;
// The white block: kWhite x kWhite opaque texels at (1, 1), the glyph shelves start right of it.
constexpr int kWhite = 4;
constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

struct GlyphAtlas::Fonts {
    FT_Library lib = nullptr;
    FT_Face latin = nullptr;
    FT_Face cjk = nullptr;
    // Faces go before the library, because closing the library frees its remaining faces as well.
    ~Fonts() {
        if (latin) FT_Done_Face(latin);
        if (cjk) FT_Done_Face(cjk);
        if (lib) FT_Done_FreeType(lib);
    }
    FT_Face metricsFace() const { return latin ? latin : cjk; }
};

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas()
    : fonts_(std::make_unique<Fonts>()),
      texture_(std::make_shared<Texture>(kAtlasSize, kAtlasSize)) {
    texture_->setPath("Fonts/GlyphAtlas");
    texture_->mipmaps = false;
    texture_->repeat = false;
    // Comes before FreeType starts, so the white block is there for panels even when the
    // constructor returns early.
    clearGlyphs();
    if (FT_Init_FreeType(&fonts_->lib) != 0) {
        Log::info("Fonts: FreeType could not start; text is measured approximately and not drawn");
        fonts_->lib = nullptr;
        return;
    }
    if (FT_New_Face(fonts_->lib, kLatinFont, 0, &fonts_->latin) != 0) {
        fonts_->latin = nullptr;
        Log::info(std::string("Fonts: missing ") + kLatinFont);
    }
    if (FT_New_Face(fonts_->lib, kCjkFont, 0, &fonts_->cjk) != 0) {
        fonts_->cjk = nullptr;
        Log::info(std::string("Fonts: missing ") + kCjkFont);
    }
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::fontsLoaded() const { return fonts_->metricsFace() != nullptr; }

// lround has no defined result for NaN or infinity, hence the early return. The upper limit also
// keeps the size within the 16 bits it has in the glyph key.
int GlyphAtlas::pixelSize(float sizePx) {
    if (!std::isfinite(sizePx)) return 16;
    return std::clamp(static_cast<int>(std::lround(sizePx)), 4, 256);
}

// Scales font units to pixels: an ascender of 1900 with 2000 units per em gives 19 at 20 px.
// Without a face the estimate is 16.
float GlyphAtlas::ascender(int px) const {
    FT_Face f = fonts_->metricsFace();
    if (!f || f->units_per_EM == 0) return std::round(px * 0.8f);
    return std::round(static_cast<float>(f->ascender) * px / f->units_per_EM);
}

float GlyphAtlas::lineHeight(int px) const {
    FT_Face f = fonts_->metricsFace();
    if (!f || f->units_per_EM == 0) return std::round(px * 1.2f);
    return std::round(static_cast<float>(f->height) * px / f->units_per_EM);
}

bool GlyphAtlas::place(int w, int h, int& x, int& y) {
    // Shelf packing with a one-texel gutter so bilinear filtering never bleeds between glyphs.
    if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
    // Starts a new shelf below the tallest glyph of this one. With shelfX_ at 2040, a glyph 12
    // wide needs 2053 and wraps.
    if (shelfX_ + w + 1 > kAtlasSize) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > kAtlasSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const GlyphAtlas::Glyph& GlyphAtlas::glyph(uint32_t cp, int px) {
    // The code point sits above the 16 size bits: 'A' (0x41) at 16 px gives 0x410010.
    const uint64_t key = (static_cast<uint64_t>(cp) << 16) | static_cast<uint64_t>(px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    Glyph g;
    FT_Face face = nullptr;
    FT_UInt index = 0;
    if (fonts_->latin) index = FT_Get_Char_Index(fonts_->latin, cp), face = fonts_->latin;
    // Index 0 means the face lacks the character. If both faces lack it, the Latin face stays
    // chosen and its missing-glyph shape is drawn.
    if (index == 0 && fonts_->cjk) {
        FT_UInt ci = FT_Get_Char_Index(fonts_->cjk, cp);
        if (ci != 0 || !face) index = ci, face = fonts_->cjk;
    }
    if (!face) {
        // At 20 px, code points from 0x2E80 up advance 20 and others 11.
        g.advance = std::round(px * (cp >= 0x2E80 ? 1.0f : 0.55f));
        return glyphs_.emplace(key, g).first->second;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot s = face->glyph;
        // FreeType advances are in 1/64 pixel, so 640 means 10.
        g.advance = static_cast<float>(s->advance.x) / 64.0f;
        g.left = static_cast<float>(s->bitmap_left);
        g.top = static_cast<float>(s->bitmap_top);
        const FT_Bitmap& bm = s->bitmap;
        int x = 0, y = 0;
        // Blanks such as the space have no bitmap; they keep their advance and a size of 0.
        if (bm.width > 0 && bm.rows > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            if (place(static_cast<int>(bm.width), static_cast<int>(bm.rows), x, y)) {
                g.w = static_cast<int>(bm.width);
                g.h = static_cast<int>(bm.rows);
                auto& pixels = texture_->pixels();
                // Bitmap row 0 is the glyph's top; atlas rows grow with v, so flip.
                for (int r = 0; r < g.h; ++r) {
                    const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(r) * bm.pitch;
                    uint8_t* dst =
                        &pixels[(static_cast<size_t>(y + g.h - 1 - r) * kAtlasSize + x) * 4];
                    // Only alpha is written; red, green and blue keep their values.
                    for (int c = 0; c < g.w; ++c) dst[c * 4 + 3] = src[c];
                }
                const float inv = 1.0f / kAtlasSize;
                g.uv0 = {x * inv, y * inv};
                g.uv1 = {(x + g.w) * inv, (y + g.h) * inv};
            } else {
                // The glyph is still cached with its advance, so text keeps its layout while this
                // glyph goes undrawn.
                full_ = true;
            }
        }
    }
    // Later insertions do not move map elements, so the reference holds until clearGlyphs().
    return glyphs_.emplace(key, g).first->second;
}

// The white block fills x 1 to 4 and column 5 is the gutter, so glyphs start at x = 6. Setting
// shelfH_ to the block's height keeps the next shelf below it even if the first glyphs are
// shorter.
void GlyphAtlas::clearGlyphs() {
    glyphs_.clear();
    shelfX_ = 1 + kWhite + 1;
    shelfY_ = 1;
    shelfH_ = kWhite;
    // White texels with zero coverage: only alpha carries the glyph shapes.
    auto& px = texture_->pixels();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    fillWhiteBlock();
}

void GlyphAtlas::fillWhiteBlock() {
    auto& px = texture_->pixels();
    for (int y = 1; y < 1 + kWhite; ++y)
        for (int x = 1; x < 1 + kWhite; ++x)
            px[(static_cast<size_t>(y) * kAtlasSize + x) * 4 + 3] = 255;
}

// With a block of 4 this is 3/2048, the border between texels 2 and 3.
Vec2 GlyphAtlas::whiteUv() {
    // Between the block's two middle texels: bilinear filtering reads only white there.
    constexpr float c = (1.0f + kWhite * 0.5f) / kAtlasSize;
    return {c, c};
}

// Every cached glyph and its uv becomes invalid here, so triangles built earlier must not be drawn
// with the refilled atlas.
void GlyphAtlas::compactIfFull() {
    if (!full_) return;
    full_ = false;
    clearGlyphs();
}

}  // namespace mc
