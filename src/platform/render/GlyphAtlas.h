// GlyphAtlas: FreeType glyphs (Latin face with a CJK fallback face) rasterised on demand into
// one RGBA texture (white, alpha = coverage). Works without a window; the renderer uploads the
// texture by revision. Backend-private: only render code includes it.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include "platform/core/Vec.h"

namespace mc {

class Texture;

class GlyphAtlas {
public:
    struct Glyph {
        float advance = 0;        // pixels
        float left = 0, top = 0;  // bitmap offset from the pen: right, and up from the baseline
        int w = 0, h = 0;         // bitmap size in pixels (0 for blanks)
        Vec2 uv0, uv1;            // atlas uv of the bitmap's bottom-left and top-right
    };

    static GlyphAtlas& instance();
    ~GlyphAtlas();

    // Pixel sizes are rounded and clamped to 4..256.
    static int pixelSize(float sizePx);
    const Glyph& glyph(uint32_t codepoint, int px);
    float ascender(int px) const;
    float lineHeight(int px) const;
    bool fontsLoaded() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // The centre of a block of opaque white texels kept in every atlas: untextured 2D triangles
    // sample it, so panels and text share one texture (and one draw) in the overlay.
    static Vec2 whiteUv();
    // Starts over with an empty atlas when it overflowed (called between frames).
    void compactIfFull();

private:
    GlyphAtlas();
    bool place(int w, int h, int& x, int& y);
    void clearGlyphs();
    void fillWhiteBlock();

    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 1, shelfH_ = 0;  // set by clearGlyphs
    bool full_ = false;
};

}  // namespace mc
