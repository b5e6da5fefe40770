// Draw2D: the screen-space draw list that the UI fills every frame and the renderer draws over
// the 3D view, in call order. Text is laid out with FreeType (Latin and CJK); measuring works
// headless too, so layouts behave the same without a window.
#pragma once
#include <memory>
#include <string_view>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Rect.h"

namespace mc {

class Texture;

enum class TextAlign : uint8_t { Left, Center, Right };

struct Vertex2D {
    Vec2 pos;  // screen pixels
    Vec2 uv;
    Color color;
};

class Draw2D {
public:
    struct Command {
        enum Kind : uint8_t { Triangles, PushClip, PopClip } kind = Triangles;
        std::shared_ptr<Texture> texture;  // null: untextured; text uses the glyph atlas
        bool glyphAtlas = false;
        uint32_t first = 0, count = 0;  // into vertices()
        Rect clip;
    };

    // A filled or textured quad; rotation in degrees about its centre, counter-clockwise on
    // screen. uv is in texture space (v up: uv.y is the bottom edge of the quad).
    static void quad(Rect r, Color c, std::shared_ptr<Texture> tex = nullptr,
                     Rect uv = {0, 0, 1, 1}, float rotationDeg = 0);
    // Arbitrary triangles (radial fills, rings, 9-slice).
    static void triangles(const Vertex2D* v, size_t n, std::shared_ptr<Texture> tex = nullptr);
    // Text at pos (top-left of the first line for Left; the box's centre x for Center; right
    // edge for Right), size in pixels; wraps at wrapWidth when > 0.
    static void text(std::string_view utf8, Vec2 pos, float sizePx, Color c,
                     TextAlign align = TextAlign::Left, float wrapWidth = 0);
    static Vec2 measureText(std::string_view utf8, float sizePx, float wrapWidth = 0);
    static void pushClip(Rect r);
    static void popClip();
    // The clip rectangle in effect now (the intersection of the pushed ones), or false.
    static bool currentClip(Rect& out);

    static const std::vector<Command>& commands();
    static const std::vector<Vertex2D>& vertices();
    static void clear();  // the renderer calls this after drawing (or the null renderer per frame)
};

}  // namespace mc
