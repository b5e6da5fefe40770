// Draw2D: the screen-space draw list, with UTF-8 text layout (wrapping, alignment) on the
// glyph atlas. Consecutive triangles with the same texture share one command. Untextured
// triangles sample the atlas's white block, so the overlay can draw them with the text.
#include "platform/render/Draw2D.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include "platform/render/GlyphAtlas.h"

namespace mc {

namespace {

// All drawing calls write into this one state. A triangle command holds only a range (first,
// count) of vertices, so the order of both lists must stay in step. clips is the stack of open
// clip rectangles. codepoints and lines are overwritten by each non-empty text or measureText call
// and mean nothing between calls.
struct State {
    std::vector<Draw2D::Command> commands;
    std::vector<Vertex2D> vertices;
    std::vector<Rect> clips;
    std::vector<uint32_t> codepoints;  // scratch for text
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
};

State& state() {
    static State s;
    return s;
}

// Rectangles that do not overlap give a size of zero, not a negative one.
Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Appends n vertices to the current command when it can take them, else to a new one.
Vertex2D* reserve(size_t n, const std::shared_ptr<Texture>& tex, bool glyphs) {
    State& s = state();
    // A clip command at the end of the list also starts a new batch, so triangles drawn after a
    // clip change cannot slip into the command before it.
    if (s.commands.empty() || s.commands.back().kind != Draw2D::Command::Triangles ||
        s.commands.back().texture != tex || s.commands.back().glyphAtlas != glyphs) {
        Draw2D::Command c;
        c.kind = Draw2D::Command::Triangles;
        c.texture = tex;
        c.glyphAtlas = glyphs;
        c.first = static_cast<uint32_t>(s.vertices.size());
        s.commands.push_back(std::move(c));
    }
    s.commands.back().count += static_cast<uint32_t>(n);
    s.vertices.resize(s.vertices.size() + n);
    // The pointer holds only until the next call, as growing the vector may move it. n must be
    // above zero.
    return &s.vertices[s.vertices.size() - n];
}

void emitQuad(const Vec2 p[4], const Vec2 uv[4], Color c, const std::shared_ptr<Texture>& tex,
              bool glyphs) {
    // p and uv: top-left, top-right, bottom-right, bottom-left.
    Vertex2D* v = reserve(6, tex, glyphs);
    // Two triangles that share the diagonal from top-left to bottom-right; there is no index list,
    // so those two corners are written twice.
    static constexpr int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = Vertex2D{p[order[i]], uv[order[i]], c};
}

// Turns bytes into code points. The lead byte gives the length and the top bits, and each
// following byte adds six more: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9. Broken input does not
// stop the text; it becomes U+FFFD.
void decodeUtf8(std::string_view s, std::vector<uint32_t>& out) {
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        int len = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6)
            len = 2, cp = c & 0x1F;
        else if ((c >> 4) == 0xE)
            len = 3, cp = c & 0x0F;
        else if ((c >> 3) == 0x1E)
            len = 4, cp = c & 0x07;
        else
            len = 0;
        // Covers a stray continuation byte and a sequence cut off by the end of the text. Only one
        // byte is skipped, so decoding picks up again at the next valid lead byte.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            // Continuation bytes have 10 as their top two bits; anything else ends the sequence
            // early, and that byte is then read again as a possible start.
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
}

bool isCjk(uint32_t cp) { return cp >= 0x2E80 && cp < 0xFFF0; }

// Splits the decoded text into lines: at '\n', and at wrapWidth after spaces or around CJK
// characters (which may break anywhere); a word longer than the width breaks inside.
void layoutLines(int px, float wrapWidth) {
    // Widths are summed in the atlas's whole pixel size, so wrapWidth must be given in the same
    // unit; zero or less turns wrapping off. Lines are stored as index ranges into codepoints,
    // which must be decoded first.
    State& s = state();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    s.lines.clear();
    const auto& cps = s.codepoints;
    size_t lineStart = 0;
    float width = 0;
    size_t breakAt = 0;      // index of the first char of the next line when breaking there
    float widthAtBreak = 0;  // line width up to the break (trailing space excluded)
    bool haveBreak = false;
    for (size_t i = 0; i < cps.size(); ++i) {
        uint32_t cp = cps[i];
        if (cp == '\n') {
            // The newline belongs to neither line, so it is not drawn.
            s.lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            haveBreak = false;
            continue;
        }
        float adv = atlas.glyph(cp, px).advance;
        // The test on lineStart leaves at least one character on each line, so a glyph wider than
        // wrapWidth cannot cause an endless run of empty lines. A space does not trigger a wrap
        // and may hang over the edge.
        if (wrapWidth > 0 && width + adv > wrapWidth && i > lineStart && cp != ' ') {
            if (haveBreak && breakAt > lineStart) {
                s.lines.push_back({lineStart, breakAt, widthAtBreak});
                // Drop the spaces at the start of the new line.
                size_t k = breakAt;
                while (k < i && cps[k] == ' ') ++k;
                lineStart = k;
                width = 0;
                // The characters between the break and i move to the new line, so their width is
                // summed again; the current character is added further down.
                for (size_t j = lineStart; j < i; ++j) width += atlas.glyph(cps[j], px).advance;
            } else {
                s.lines.push_back({lineStart, i, width});
                lineStart = i;
                width = 0;
            }
            haveBreak = false;
        }
        if (cp == ' ') {
            breakAt = i + 1;
            widthAtBreak = width;
            haveBreak = true;
        } else if (isCjk(cp) && i > lineStart) {
            // Allows a break before the CJK character. The one after it is noted once its width
            // has been added, so Latin text next to CJK can part on either side.
            breakAt = i;
            widthAtBreak = width;
            haveBreak = true;
        }
        width += adv;
        if (isCjk(cp)) {
            breakAt = i + 1;
            widthAtBreak = width;
            haveBreak = true;
        }
    }
    // The last line is stored even when it is empty, so "a\n" counts as two lines in text and in
    // measureText.
    s.lines.push_back({lineStart, cps.size(), width});
    // Trailing spaces do not count towards a line's width (alignment and measuring).
    for (auto& l : s.lines) {
        size_t e = l.end;
        while (e > l.begin && cps[e - 1] == ' ') {
            --e;
            l.width -= atlas.glyph(' ', px).advance;
        }
        l.width = std::max(0.0f, l.width);
    }
}

}  // namespace

void Draw2D::quad(Rect r, Color c, std::shared_ptr<Texture> tex, Rect uv, float rotationDeg) {
    if (c.a <= 0) return;  // blends to nothing
    Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    if (rotationDeg != 0) {
        // Counter-clockwise as seen on a y-down screen.
        float a = -rotationDeg * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
        Vec2 o = r.center();
        for (Vec2& q : p) {
            Vec2 d = q - o;
            q = {o.x + d.x * cs - d.y * sn, o.y + d.x * sn + d.y * cs};
        }
    }
    // Texture v grows upwards while screen y grows downwards, so the top corners take uv.y + uv.h.
    Vec2 t[4] = {
        {uv.x, uv.y + uv.h}, {uv.x + uv.w, uv.y + uv.h}, {uv.x + uv.w, uv.y}, {uv.x, uv.y}};
    // The white spot leaves the vertex colour unchanged, so the given uv is not used without a
    // texture.
    if (!tex) std::fill(std::begin(t), std::end(t), GlyphAtlas::whiteUv());
    emitQuad(p, t, c, tex, false);
}

void Draw2D::triangles(const Vertex2D* v, size_t n, std::shared_ptr<Texture> tex) {
    // Leftover vertices that do not fill a triangle are dropped: 8 become 6. A partial one would
    // shift the corners of everything later in the same command.
    n -= n % 3;
    if (!v || n == 0) return;
    // v must not point into this list's own vertices, because reserve may move them before the
    // copy.
    Vertex2D* dst = reserve(n, tex, false);
    std::copy(v, v + n, dst);
    if (!tex)
        for (size_t i = 0; i < n; ++i) dst[i].uv = GlyphAtlas::whiteUv();
}

// pos.y is the top of the first line. pos.x is the left edge, the middle or the right edge of each
// line, depending on align.
void Draw2D::text(std::string_view utf8, Vec2 pos, float sizePx, Color c, TextAlign align,
                  float wrapWidth) {
    if (utf8.empty()) return;
    State& s = state();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const int px = GlyphAtlas::pixelSize(sizePx);
    // Glyphs are rasterised at whole pixel sizes; scale when the requested size is fractional.
    const float k = sizePx > 0 && std::isfinite(sizePx) ? sizePx / px : 1.0f;
    decodeUtf8(utf8, s.codepoints);
    layoutLines(px, wrapWidth > 0 ? wrapWidth / k : 0);
    const float lineH = atlas.lineHeight(px) * k, asc = atlas.ascender(px) * k;
    for (size_t li = 0; li < s.lines.size(); ++li) {
        const auto& line = s.lines[li];
        float w = line.width * k;
        float x = align == TextAlign::Left
                      ? pos.x
                      : (align == TextAlign::Center ? pos.x - w * 0.5f : pos.x - w);
        // Each line starts on a whole pixel, and so does its baseline, which keeps unscaled glyphs
        // sharp.
        x = std::round(x);
        float baseline = std::round(pos.y + asc + lineH * static_cast<float>(li));
        for (size_t i = line.begin; i < line.end; ++i) {
            const GlyphAtlas::Glyph& g = atlas.glyph(s.codepoints[i], px);
            // Glyphs without a picture, such as a space, emit no quad but still move the pen.
            if (g.w > 0) {
                float x0 = x + g.left * k, y0 = baseline - g.top * k;
                float x1 = x0 + g.w * k, y1 = y0 + g.h * k;
                Vec2 p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                // As in quad, v runs upwards, so the top corners use uv1.y.
                Vec2 t[4] = {
                    {g.uv0.x, g.uv1.y}, {g.uv1.x, g.uv1.y}, {g.uv1.x, g.uv0.y}, {g.uv0.x, g.uv0.y}};
                emitQuad(p, t, c, nullptr, true);
            }
            x += g.advance * k;
        }
    }
}

// Runs the same decoding and layout as text, so the same size and wrapWidth give the same line
// breaks. The width is that of the widest line, the height counts all lines, empty ones included.
Vec2 Draw2D::measureText(std::string_view utf8, float sizePx, float wrapWidth) {
    if (utf8.empty()) return {0, 0};
    State& s = state();
    GlyphAtlas& atlas = GlyphAtlas::instance();
    const int px = GlyphAtlas::pixelSize(sizePx);
    const float k = sizePx > 0 && std::isfinite(sizePx) ? sizePx / px : 1.0f;
    decodeUtf8(utf8, s.codepoints);
    layoutLines(px, wrapWidth > 0 ? wrapWidth / k : 0);
    float w = 0;
    for (const auto& l : s.lines) w = std::max(w, l.width);
    return {w * k, atlas.lineHeight(px) * k * static_cast<float>(s.lines.size())};
}

void Draw2D::pushClip(Rect r) {
    State& s = state();
    // A nested clip is cut to the one around it, so it can shrink the visible area but not widen
    // it. The command carries the finished rectangle, and a reader need not intersect again.
    Rect eff = s.clips.empty() ? r : intersect(s.clips.back(), r);
    s.clips.push_back(eff);
    Command c;
    c.kind = Command::PushClip;
    c.clip = eff;
    s.commands.push_back(std::move(c));
}

void Draw2D::popClip() {
    State& s = state();
    // A pop without a matching push is ignored and adds no command.
    if (s.clips.empty()) return;
    s.clips.pop_back();
    Command c;
    c.kind = Command::PopClip;
    // The command names the clip that applies again from here; with no outer clip left, its
    // rectangle keeps the default.
    if (!s.clips.empty()) c.clip = s.clips.back();
    s.commands.push_back(std::move(c));
}

// False means that nothing is clipped, and out is then left unchanged.
bool Draw2D::currentClip(Rect& out) {
    State& s = state();
    if (s.clips.empty()) return false;
    out = s.clips.back();
    return true;
}

// Both return the live lists, not copies: further drawing adds to them and clear empties them, so
// read them before clear.
const std::vector<Draw2D::Command>& Draw2D::commands() { return state().commands; }
const std::vector<Vertex2D>& Draw2D::vertices() { return state().vertices; }

void Draw2D::clear() {
    State& s = state();
    s.commands.clear();
    s.vertices.clear();
    // Dropping open clips keeps a missing popClip from cutting off what is drawn next.
    s.clips.clear();
    // This comes last because the vertices hold atlas coordinates; by now none are left that a
    // change to the atlas could make wrong.
    GlyphAtlas::instance().compactIfFull();
}

}  // namespace mc
