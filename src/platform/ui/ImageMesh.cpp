// ImageMesh: triangles for simple and 9-sliced quads, linear fills and radial fills (pies that
// cover the whole rectangle, or rings on the inscribed ellipse).
#include "platform/ui/ImageMesh.h"
#include <algorithm>
#include <cmath>
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace mc {

namespace {

// Turns an image and its frame into a plain triangle list appended to the caller's buffer. build
// chooses the shape: nine cells, a linear or radial part, or a single quad. Shapes are worked out
// in local units, and Mapper converts their points to screen positions. Outside the 9-slice cells
// it also derives texture coordinates from the place in the full rectangle, so a partial fill cuts
// the picture off instead of squeezing it.
constexpr float kPi = 3.14159265358979f;

// Maps local points to screen positions and texture coordinates of one image.
struct Mapper {
    const UiFrame& f;
    Rect uv;
    Color c;
    std::vector<Vertex2D>& out;

    Vertex2D vertex(Vec2 local) const {
        // Divides by the frame's size, so both sides must be non-zero; Image::draw returns early
        // when they are not.
        float u = (local.x - f.rectMin.x) / f.rectSize.x;
        float v = (local.y - f.rectMin.y) / f.rectSize.y;
        return {f.toScreen.apply(local), {uv.x + u * uv.w, uv.y + v * uv.h}, c};
    }
    void triangle(Vec2 a, Vec2 b, Vec2 d) const {
        out.push_back(vertex(a));
        out.push_back(vertex(b));
        out.push_back(vertex(d));
    }
    // Axis-aligned local quad with explicit texture coordinates (9-slice cells).
    void quad(Vec2 p0, Vec2 p1, Vec2 t0, Vec2 t1) const {
        Vertex2D v00{f.toScreen.apply(p0), t0, c};
        Vertex2D v10{f.toScreen.apply({p1.x, p0.y}), {t1.x, t0.y}, c};
        Vertex2D v11{f.toScreen.apply(p1), t1, c};
        Vertex2D v01{f.toScreen.apply({p0.x, p1.y}), {t0.x, t1.y}, c};
        out.insert(out.end(), {v00, v10, v11, v00, v11, v01});
    }
    void quad(Vec2 p0, Vec2 p1) const {
        Vertex2D a = vertex(p0), b = vertex({p1.x, p0.y}), d = vertex(p1), e = vertex({p0.x, p1.y});
        out.insert(out.end(), {a, b, d, a, d, e});
    }
};

}  // namespace

void ImageMesh::build(const Image& img, const UiFrame& f, Color c, std::vector<Vertex2D>& out) {
    // Borders are measured in texture pixels, so a sliced image without a texture falls through to
    // the plain quad.
    if (img.type == Image::Type::Sliced && img.resolvedTexture()) return sliced(img, f, c, out);
    if (img.type == Image::Type::Filled && img.fillAmount < 1) {
        if (img.fillMethod == Image::FillMethod::Radial) return filledRadial(img, f, c, out);
        return filledLinear(img, f, c, out);
    }
    // A full pie equals the plain quad, but a full ring still needs its hole.
    if (img.type == Image::Type::Filled && img.fillMethod == Image::FillMethod::Radial &&
        img.ringInner > 0)
        return filledRadial(img, f, c, out);
    Mapper m{f, img.uvRect, c, out};
    m.quad(f.rectMin, f.rectMin + f.rectSize);
}

void ImageMesh::sliced(const Image& img, const UiFrame& f, Color c, std::vector<Vertex2D>& out) {
    const Texture& t = *img.resolvedTexture();
    // At least 1, because the border coordinates below are divided by these sizes.
    float tw = std::max(1, t.width()), th = std::max(1, t.height());
    Rect uv = img.uvRect;
    // Border widths in local units, shrunk together when the rectangle is smaller than them.
    float l = img.border.x * img.borderScale, b = img.border.y * img.borderScale;
    float r = img.border.z * img.borderScale, tp = img.border.w * img.borderScale;
    // Borders of 30 and 10 in a width of 20 give 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    float sx = (l + r) > f.rectSize.x && (l + r) > 0 ? f.rectSize.x / (l + r) : 1.0f;
    float sy = (b + tp) > f.rectSize.y && (b + tp) > 0 ? f.rectSize.y / (b + tp) : 1.0f;
    l *= sx, r *= sx, b *= sy, tp *= sy;
    float xs[4] = {f.rectMin.x, f.rectMin.x + l, f.rectMin.x + f.rectSize.x - r,
                   f.rectMin.x + f.rectSize.x};
    float ys[4] = {f.rectMin.y, f.rectMin.y + b, f.rectMin.y + f.rectSize.y - tp,
                   f.rectMin.y + f.rectSize.y};
    // Texture cuts use the unscaled border pixels, so a shrunk corner still shows its whole
    // artwork. With the full uv area, a 16-pixel border on a 64-pixel texture cuts at 0.25.
    float us[4] = {uv.x, uv.x + img.border.x / tw, uv.x + uv.w - img.border.z / tw, uv.x + uv.w};
    float vs[4] = {uv.y, uv.y + img.border.y / th, uv.y + uv.h - img.border.w / th, uv.y + uv.h};
    Mapper m{f, uv, c, out};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !img.fillCenter) continue;
            // Skips cells without area, which come from zero borders or from borders that fill the
            // rectangle.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            m.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        }
}

void ImageMesh::filledLinear(const Image& img, const UiFrame& f, Color c,
                             std::vector<Vertex2D>& out) {
    float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
    Vec2 p0 = f.rectMin, p1 = f.rectMin + f.rectSize;
    if (img.fillMethod == Image::FillMethod::Horizontal) {
        // Origin 1 holds the right edge and moves the left one: width 200 at fill 0.25 starts 150
        // units in.
        if (img.fillOrigin == 1)
            p0.x = p1.x - f.rectSize.x * a;
        else
            p1.x = p0.x + f.rectSize.x * a;
    } else {
        if (img.fillOrigin == 1)
            p0.y = p1.y - f.rectSize.y * a;
        else
            p1.y = p0.y + f.rectSize.y * a;
    }
    Mapper m{f, img.uvRect, c, out};
    m.quad(p0, p1);
}

void ImageMesh::filledRadial(const Image& img, const UiFrame& f, Color c,
                             std::vector<Vertex2D>& out) {
    float a = std::clamp(img.fillAmount, 0.0f, 1.0f);
    Vec2 centre = f.rectMin + f.rectSize * 0.5f;
    Vec2 half = f.rectSize * 0.5f;
    static const float startDeg[4] = {-90, 0, 90, 180};
    // Degrees run counter-clockwise from the right with y up, so -90 is the bottom; the clamp
    // keeps the table index valid.
    float start = startDeg[std::clamp(img.fillOrigin, 0, 3)] * kPi / 180;
    float dir = img.fillClockwise ? -1.0f : 1.0f;
    float sweep = a * 2 * kPi;
    Mapper m{f, img.uvRect, c, out};
    if (img.ringInner > 0) {
        // A ring on the inscribed ellipse.
        int steps = std::max(1, static_cast<int>(std::ceil(sweep / (kPi / 30))));
        float inner = std::clamp(img.ringInner, 0.0f, 1.0f);
        // Each step covers at most about 6 degrees, so a quarter ring takes about 15; at least one
        // step keeps the division valid.
        for (int i = 0; i < steps; ++i) {
            float t0 = start + dir * sweep * i / steps, t1 = start + dir * sweep * (i + 1) / steps;
            Vec2 d0{std::cos(t0) * half.x, std::sin(t0) * half.y},
                d1{std::cos(t1) * half.x, std::sin(t1) * half.y};
            Vec2 o0 = centre + d0, o1 = centre + d1, i0 = centre + d0 * inner,
                 i1 = centre + d1 * inner;
            m.triangle(i0, o0, o1);
            m.triangle(i0, o1, i1);
        }
        return;
    }
    // A pie over the whole rectangle: the fan's rim follows the rectangle's edges, with a
    // vertex at every corner the sweep passes.
    auto rim = [&](float t) {
        float cs = std::cos(t), sn = std::sin(t);
        // A ray from the centre leaves through whichever edge is nearer. With half sizes 100 and
        // 50 at 45 degrees, the lengths are about 141 and 71, so it meets the top edge. The huge
        // value rules out edges parallel to the ray.
        float k = std::min(std::fabs(cs) > 1e-6f ? half.x / std::fabs(cs) : 1e30f,
                           std::fabs(sn) > 1e-6f ? half.y / std::fabs(sn) : 1e30f);
        return centre + Vec2{cs * k, sn * k};
    };
    // Angle of the upper-right corner; the other three follow by mirroring it.
    float corner = std::atan2(half.y, half.x);
    const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    // Holds the start, up to four corners and the end, so at most six entries are used.
    float angles[8];
    int n = 0;
    angles[n++] = 0;
    // Corner angles measured along the sweep from the start, in order.
    float along[4];
    for (int i = 0; i < 4; ++i) {
        float d = dir > 0 ? corners[i] - start : start - corners[i];
        // fmod keeps the sign, so negative results gain a full turn. Clockwise from the bottom, a
        // square's 45-degree corner gives -135, which becomes 225.
        d = std::fmod(d, 2 * kPi);
        if (d < 0) d += 2 * kPi;
        along[i] = d;
    }
    // Start and direction change the order in which corners are met, and the fan needs rising
    // angles.
    std::sort(along, along + 4);
    // A corner at the very start would add an empty triangle, and one past the sweep would
    // overfill.
    for (float d : along)
        if (d > 0 && d < sweep) angles[n++] = d;
    angles[n++] = sweep;
    // Without the corner vertices a triangle's outer edge would cut straight across the corner. A
    // square filled to 0.25 from the bottom has angles 0, 45 and 90, giving two triangles.
    for (int i = 0; i + 1 < n; ++i)
        m.triangle(centre, rim(start + dir * angles[i]), rim(start + dir * angles[i + 1]));
}

}  // namespace mc
