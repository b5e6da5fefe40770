// MeshBuilder: shape generators. Every shape goes through vertex()/tri() so placement, colour,
// submesh and mirroring are handled in one place; curved shapes share surface().
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include "platform/render/Mesh.h"

namespace mc {

namespace {

// Builds shapes as vertices and index triples appended to one Mesh. The shape methods work out
// corners or a grid of points in local space and pass them to flatQuad(), surface() or straight to
// vertex() and tri(), which apply the builder's placement, colour, uv scale and target submesh.
// That state persists from shape to shape, so set it before the shape it should affect. Bounds and
// revision stay as they were until finish(), which belongs after the last shape.
constexpr float kTau = 6.28318530718f;

// Shoelace sum over the closed outline, positive when it runs counter-clockwise. The square (0,0)
// (1,0) (1,1) (0,1) sums to 2 and returns 1; the reverse order returns -1.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}

// A triangle whose corner angle at a is (numerically) zero or whose edges vanish.
bool degenerate(Vec3 a, Vec3 b, Vec3 c) {
    // The squared cross product equals both squared lengths times sin² of the angle, so the first
    // test means a sine of at most 1e-6 whatever the triangle's size. Equal b and c are caught by
    // it too.
    Vec3 u = b - a, v = c - a;
    return cross(u, v).sqrMagnitude() <= 1e-12f * u.sqrMagnitude() * v.sqrMagnitude() ||
           u.sqrMagnitude() < 1e-20f || v.sqrMagnitude() < 1e-20f;
}

// Twice the signed area of a, b, c: positive for a left turn at b, zero when the three are in
// line.
float cross2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so an outline point
// touching a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

}  // namespace

// tri() indexes the submesh list without a check, so at least submesh 0 has to exist from the
// start.
MeshBuilder::MeshBuilder(Mesh& mesh) : mesh_(mesh) {
    if (mesh_.submeshes.empty()) mesh_.submeshes.emplace_back();
}

MeshBuilder& MeshBuilder::place(Vec3 offset, Quat rotation, Vec3 scale) {
    offset_ = offset;
    rotation_ = rotation;
    scale_ = scale;
    // An odd number of negative axes mirrors the shape: (-1,1,1) gives -1 and flips the winding,
    // while (-1,-1,1) gives 1 because it amounts to a half turn.
    mirrored_ = scale.x * scale.y * scale.z < 0;
    return *this;
}

MeshBuilder& MeshBuilder::submesh(int index) {
    // Negative indices become 0. Growing the list also creates the empty submeshes in between:
    // index 3 on a mesh with one submesh leaves four.
    submesh_ = std::max(0, index);
    if (mesh_.submeshes.size() <= static_cast<size_t>(submesh_))
        mesh_.submeshes.resize(submesh_ + 1);
    return *this;
}

uint32_t MeshBuilder::vertex(Vec3 p, Vec3 n, Vec2 uv) {
    // Keep the optional arrays parallel to positions once a builder touches the mesh.
    const size_t count = mesh_.positions.size();
    // Without the padding a new entry would land on an older vertex: on a mesh with 8 positions
    // and no colours, the first pushed colour would belong to vertex 0.
    if (mesh_.normals.size() != count) mesh_.normals.resize(count, Vec3::up());
    if (mesh_.uvs.size() != count) mesh_.uvs.resize(count, Vec2{});
    if (mesh_.colors.size() != count) mesh_.colors.resize(count, Color::white());

    // Scale comes first, in the shape's own axes, then rotation, then offset.
    mesh_.positions.push_back(offset_ + rotation_ * scale(p, scale_));
    // Normals transform by the inverse scale (inverse transpose of the placement).
    auto inv = [](float s) { return std::fabs(s) > 1e-8f ? 1.0f / s : 0.0f; };
    // With scale (2,1,1) the normal (0.707,0.707,0) becomes (0.354,0.707,0) before normalizing,
    // leaning towards y as the stretched slope does. An axis scaled to almost nothing contributes
    // 0 instead of a division by zero.
    Vec3 ns = rotation_ * Vec3{n.x * inv(scale_.x), n.y * inv(scale_.y), n.z * inv(scale_.z)};
    Vec3 nn = ns.normalized();
    mesh_.normals.push_back(nn.sqrMagnitude() > 0 ? nn : Vec3::up());
    mesh_.uvs.push_back({uv.x * uvScale_.x, uv.y * uvScale_.y});
    mesh_.colors.push_back(color_);
    // count was read before the push, so it is the index of the new vertex.
    return static_cast<uint32_t>(count);
}

void MeshBuilder::tri(uint32_t a, uint32_t b, uint32_t c) {
    auto& idx = mesh_.submeshes[submesh_];
    // A mirrored placement reverses the order seen from outside; swapping two corners turns the
    // front face outwards again.
    if (mirrored_) std::swap(b, c);
    idx.insert(idx.end(), {a, b, c});
}

void MeshBuilder::flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
    // The diagonal cross product is robust when one edge collapses (poles, cone tips); a
    // collapsed edge leaves one of the two triangles out.
    Vec3 n = cross(c - a, d - b);
    // Tested before vertex() is called, so a quad without area adds nothing to the mesh.
    if (n.sqrMagnitude() < 1e-20f) return;
    n = n.normalized();
    const bool first = !degenerate(a, b, c);
    const bool second = !degenerate(a, c, d);
    // The four vertices belong to this quad alone, which keeps its normal from being shared with
    // neighbouring faces.
    uint32_t ia = vertex(a, n, ua), ib = vertex(b, n, ub), ic = vertex(c, n, uc),
             id = vertex(d, n, ud);
    if (first) tri(ia, ib, ic);
    if (second) tri(ia, ic, id);
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uva, Vec2 uvb, Vec2 uvc, Vec2 uvd) {
    flatQuad(a, b, c, d, uva, uvb, uvc, uvd);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uva, Vec2 uvb, Vec2 uvc) {
    Vec3 n = cross(b - a, c - a).normalized();
    // Corners in a line span no plane and have no normal, so nothing is appended.
    if (n.sqrMagnitude() == 0) return;
    uint32_t ia = vertex(a, n, uva), ib = vertex(b, n, uvb), ic = vertex(c, n, uvc);
    tri(ia, ib, ic);
}

// Samples at() for the whole grid first, then emits the cells either flat or with shared vertices.
// With 8 columns and 1 row, the smooth path adds 9 x 2 = 18 vertices and the flat path up to 8 x 4
// = 32. Closed shapes repeat their first column as the last, so u can reach 1 there instead of
// jumping back to 0.
void MeshBuilder::surface(int cols, int rows,
                          const std::function<void(int, int, Vec3&, Vec3&, Vec2&)>& at) {
    // Grid of (cols+1) x (rows+1) points; column index runs along the surface's "right", row
    // index along its "up", so quads (i,j) (i,j+1) (i+1,j+1) (i+1,j) face outwards.
    if (cols <= 0 || rows <= 0) return;
    const int stride = cols + 1;
    std::vector<Vec3> pos(static_cast<size_t>(stride) * (rows + 1)), nrm(pos.size());
    std::vector<Vec2> uv(pos.size());
    for (int j = 0; j <= rows; ++j)
        for (int i = 0; i <= cols; ++i) {
            size_t k = static_cast<size_t>(j) * stride + i;
            at(i, j, pos[k], nrm[k], uv[k]);
        }
    auto K = [&](int i, int j) { return static_cast<size_t>(j) * stride + i; };
    // The flat path ignores the sampled normals; flatQuad() derives one from each cell's corners.
    if (!smooth_) {
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                flatQuad(pos[K(i, j)], pos[K(i, j + 1)], pos[K(i + 1, j + 1)], pos[K(i + 1, j)],
                         uv[K(i, j)], uv[K(i, j + 1)], uv[K(i + 1, j + 1)], uv[K(i + 1, j)]);
        return;
    }
    // Has to be read before the vertices are added. They are appended in grid order, so base plus
    // the grid index is the mesh index.
    const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t k = 0; k < pos.size(); ++k) vertex(pos[k], nrm[k], uv[k]);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            Vec3 a = pos[K(i, j)], b = pos[K(i, j + 1)], c = pos[K(i + 1, j + 1)],
                 d = pos[K(i + 1, j)];
            uint32_t ia = base + static_cast<uint32_t>(K(i, j)),
                     ib = base + static_cast<uint32_t>(K(i, j + 1));
            uint32_t ic = base + static_cast<uint32_t>(K(i + 1, j + 1)),
                     id = base + static_cast<uint32_t>(K(i + 1, j));
            // Where a whole row meets in one point, as at a pole or cone tip, one triangle of each
            // cell has no area and is left out.
            if (!degenerate(a, b, c)) tri(ia, ib, ic);
            if (!degenerate(a, c, d)) tri(ia, ic, id);
        }
}

void MeshBuilder::box(Vec3 size) {
    const Vec3 h = size * 0.5f;
    struct Face {
        // n is the outward normal, u and v the directions in which the uvs grow. Every row must
        // keep cross(v, u) equal to n, or the corner order below would face inwards.
        Vec3 n, u, v;
    };
    static const Face faces[6] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    // Half the box size along an axis, regardless of its sign: size (2,1,4) with axis (0,0,-1)
    // gives 2.
    auto extent = [&](Vec3 axis) {
        return std::fabs(axis.x) * h.x + std::fabs(axis.y) * h.y + std::fabs(axis.z) * h.z;
    };
    for (const Face& f : faces) {
        Vec3 c = f.n * extent(f.n);
        Vec3 u = f.u * extent(f.u), v = f.v * extent(f.v);
        Vec2 uvMax = worldUv_ ? Vec2{2 * extent(f.u), 2 * extent(f.v)} : Vec2{1, 1};
        uint32_t a = vertex(c - u - v, f.n, {0, 0}), b = vertex(c - u + v, f.n, {0, uvMax.y});
        uint32_t cc = vertex(c + u + v, f.n, uvMax), d = vertex(c + u - v, f.n, {uvMax.x, 0});
        tri(a, b, cc);
        tri(a, cc, d);
    }
}

void MeshBuilder::disc(float radius, float y, int segments, bool up) {
    // A zero radius adds nothing, so a pointed cone gets no cap at its tip.
    if (radius <= 0 || segments < 3) return;
    Vec3 n = up ? Vec3::up() : Vec3{0, -1, 0};
    uint32_t centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    // One extra point closes the ring, so ring[i + 1] is valid for the last segment.
    for (int i = 0; i <= segments; ++i) {
        float t = kTau * i / segments, c = std::cos(t), s = std::sin(t);
        ring.push_back(vertex({radius * c, y, radius * s}, n, {0.5f + 0.5f * c, 0.5f + 0.5f * s}));
    }
    for (int i = 0; i < segments; ++i) {
        // The ring runs from +x towards +z, so the upward face needs the reverse order to match
        // its normal.
        if (up)
            tri(centre, ring[i + 1], ring[i]);
        else
            tri(centre, ring[i], ring[i + 1]);
    }
}

void MeshBuilder::cylinder(float radius, float height, int segments, bool caps) {
    cone(radius, radius, height, segments, caps);
}

void MeshBuilder::cone(float rb, float rt, float height, int segments, bool caps) {
    segments = std::max(3, segments);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    // The side's normal in (outward, up) terms, perpendicular to the slanted wall. Bottom radius
    // 1, top 0 and height 1 give (1,1), or 0.707 each way; equal radii give a level normal.
    Vec2 slope = Vec2{height, rb - rt};
    float sl = slope.length() > 0 ? slope.length() : 1;
    surface(segments, 1, [&](int i, int j, Vec3& p, Vec3& n, Vec2& uv) {
        float t = kTau * i / segments, c = std::cos(t), s = std::sin(t);
        float r = j ? rt : rb;
        p = {r * c, j ? y1 : y0, r * s};
        n = {slope.x / sl * c, slope.y / sl, slope.x / sl * s};
        uv = {static_cast<float>(i) / segments, static_cast<float>(j)};
    });
    if (caps) {
        disc(rt, y1, segments, true);
        disc(rb, y0, segments, false);
    }
}

void MeshBuilder::torus(float R, float r, int ringSegments, int tubeSegments) {
    ringSegments = std::max(3, ringSegments);
    tubeSegments = std::max(3, tubeSegments);
    surface(ringSegments, tubeSegments, [&](int i, int j, Vec3& p, Vec3& n, Vec2& uv) {
        float phi = kTau * i / ringSegments, psi = kTau * j / tubeSegments;
        Vec3 e{std::cos(phi), 0, std::sin(phi)};
        // e points from the centre to the tube's middle and psi turns around the tube. For R = 2
        // and r = 0.5, psi = 0 lies 2.5 out at height 0, a quarter turn later 2 out at height 0.5.
        n = e * std::cos(psi) + Vec3::up() * std::sin(psi);
        p = e * R + n * r;
        uv = {static_cast<float>(i) / ringSegments, static_cast<float>(j) / tubeSegments};
    });
}

void MeshBuilder::sphere(float radius, int segments, int rings) {
    // A height of two radii leaves no straight section. rings is split between the hemispheres, so
    // 8 gives 4 each and 7 gives 3 each.
    capsule(radius, 2 * radius, segments, std::max(1, rings / 2));
}

void MeshBuilder::capsule(float radius, float height, int segments, int rings) {
    // rings latitude rows per hemisphere; the straight middle section is the row between them.
    segments = std::max(3, segments);
    rings = std::max(1, rings);
    // Half the straight section's length; a height below two radii gives 0 and so a plain sphere.
    const float half = std::max(0.0f, height * 0.5f - radius);
    const bool hasMiddle = half > 0;
    const int rows = 2 * rings + (hasMiddle ? 1 : 0);
    const float total = 2 * radius + 2 * half;
    surface(segments, rows, [&](int i, int j, Vec3& p, Vec3& n, Vec2& uv) {
        float t = kTau * i / segments;
        int k = j;
        float yOff = -half;
        // The equator is sampled twice, once per hemisphere, and the row between the copies is the
        // straight wall. With rings = 4, j = 4 and j = 5 both give k = 4, at -half and +half.
        if (hasMiddle && j > rings) {
            k = j - 1;
            yOff = half;
        } else if (!hasMiddle && j >= rings)
            yOff = half;
        float lat = (static_cast<float>(k) / rings - 1.0f) * (kTau / 4);  // -90..90 degrees
        // Poles exactly on the axis, so their collapsed quads are recognised as such.
        float cl = (k == 0 || k == 2 * rings) ? 0.0f : std::cos(lat), sl = std::sin(lat);
        n = {cl * std::cos(t), sl, cl * std::sin(t)};
        p = n * radius + Vec3{0, yOff, 0};
        // v follows the height rather than the row number, so the texture is not squeezed near the
        // equator or stretched over the middle section.
        uv = {static_cast<float>(i) / segments, total > 0 ? (p.y + total * 0.5f) / total : 0};
    });
}

void MeshBuilder::lathe(const std::vector<Vec2>& profile, int segments) {
    if (profile.size() < 2) return;
    segments = std::max(3, segments);
    const int rows = static_cast<int>(profile.size()) - 1;
    float length = 0;
    // Distance walked along the profile up to each point. Steps of length 1 and 3 give v = 0, 0.25
    // and 1.
    std::vector<float> along{0};
    for (int j = 1; j <= rows; ++j)
        along.push_back(length += (profile[j] - profile[j - 1]).length());
    surface(segments, rows, [&](int i, int j, Vec3& p, Vec3& n, Vec2& uv) {
        float t = kTau * i / segments, c = std::cos(t), s = std::sin(t);
        // The tangent spans both neighbours, which rounds the shading at inner points; the two
        // ends use their single neighbour.
        Vec2 prev = profile[std::max(0, j - 1)], next = profile[std::min(rows, j + 1)];
        Vec2 tan = next - prev;
        // A quarter turn clockwise: a profile going up, (0,1), yields the outward normal (1,0), so
        // outer walls should be listed from bottom to top.
        Vec2 pn = Vec2{tan.y, -tan.x};
        float l = pn.length();
        pn = l > 0 ? pn / l : Vec2{1, 0};
        p = {profile[j].x * c, profile[j].y, profile[j].x * s};
        n = {pn.x * c, pn.y, pn.x * s};
        uv = {static_cast<float>(i) / segments, length > 0 ? along[j] / length : 0};
    });
}

void MeshBuilder::heightGrid(int w, int h, float cell,
                             const std::function<float(int, int)>& height) {
    if (w < 2 || h < 2 || !height) return;
    // Stores each height once, since the normals read neighbouring samples repeatedly.
    std::vector<float> hs(static_cast<size_t>(w) * h);
    for (int z = 0; z < h; ++z)
        for (int x = 0; x < w; ++x) hs[static_cast<size_t>(z) * w + x] = height(x, z);
    heightGrid(w, h, cell, hs);
}

void MeshBuilder::heightGrid(int w, int h, float cell, const std::vector<float>& hs) {
    if (w < 2 || h < 2 || hs.size() < static_cast<size_t>(w) * h) return;
    auto H = [&](int x, int z) {
        // Clamping lets the slope code ask for neighbours beyond the border.
        x = std::clamp(x, 0, w - 1);
        z = std::clamp(z, 0, h - 1);
        return hs[static_cast<size_t>(z) * w + x];
    };
    surface(w - 1, h - 1, [&](int i, int j, Vec3& p, Vec3& n, Vec2& uv) {
        p = {i * cell, H(i, j), j * cell};
        // Inner samples span two cells, border samples only one because of the clamping. Heights
        // 0, 1, 4 with cell 1 give a slope of 1 at the first and 2 at the middle.
        float dx = (H(i + 1, j) - H(i - 1, j)) / (cell * (i > 0 && i < w - 1 ? 2 : 1));
        float dz = (H(i, j + 1) - H(i, j - 1)) / (cell * (j > 0 && j < h - 1 ? 2 : 1));
        n = Vec3{-dx, 1, -dz}.normalized();
        uv = {static_cast<float>(i) / (w - 1), static_cast<float>(j) / (h - 1)};
    });
}

void MeshBuilder::plane(Vec2 size) {
    float hx = size.x * 0.5f, hz = size.y * 0.5f;
    Vec2 m = worldUv_ ? size : Vec2{1, 1};
    flatQuad({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {0, 0}, {0, m.y}, m, {m.x, 0});
}

std::vector<uint32_t> MeshBuilder::triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> out;
    const size_t n = outline.size();
    if (n < 3) return out;
    const bool ccw = signedArea(outline) >= 0;
    std::vector<uint32_t> idx(n);
    // Only the visiting order is reversed, the entries still refer to the caller's outline: four
    // clockwise points become 3, 2, 1, 0.
    for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(ccw ? i : n - 1 - i);
    // Ear clipping on the counter-clockwise order; a guard stops on degenerate outlines.
    size_t guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        bool clipped = false;
        for (size_t k = 0; k < idx.size(); ++k) {
            uint32_t ip = idx[(k + idx.size() - 1) % idx.size()], ic = idx[k],
                     in = idx[(k + 1) % idx.size()];
            Vec2 a = outline[ip], b = outline[ic], c = outline[in];
            // A reflex or straight corner cannot be an ear.
            if (cross2(a, b, c) <= 0) continue;
            bool ear = true;
            for (uint32_t q : idx) {
                if (q == ip || q == ic || q == in) continue;
                if (insideTriangle(outline[q], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.insert(out.end(), {ip, ic, in});
            idx.erase(idx.begin() + static_cast<long>(k));
            clipped = true;
            break;
        }
        // With no ear left the triangles found so far are kept, so callers may get fewer than n -
        // 2.
        if (!clipped) break;
        ++guard;
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    // Undoes the reversal above so the triples follow the outline's own winding.
    if (!ccw)
        for (size_t t = 0; t + 2 < out.size(); t += 3) std::swap(out[t + 1], out[t + 2]);
    return out;
}

void MeshBuilder::extrude(const std::vector<Vec2>& outline, float depth, bool caps) {
    if (outline.size() < 3) return;
    std::vector<Vec2> p = outline;
    // The wall and cap orders below assume a counter-clockwise outline.
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
    const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    float run = 0;
    float vMax = worldUv_ ? depth : 1;
    float perimeter = 0;
    for (size_t i = 0; i < p.size(); ++i) perimeter += (p[(i + 1) % p.size()] - p[i]).length();
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        float len = (b - a).length();
        // u runs once around the outline. On a unit square the second edge covers 0.25 to 0.5, or
        // 1 to 2 with worldUv_.
        float u0 = worldUv_ ? run : (perimeter > 0 ? run / perimeter : 0);
        float u1 = worldUv_ ? run + len : (perimeter > 0 ? (run + len) / perimeter : 0);
        run += len;
        // Repeated points make an edge without length, which needs no wall.
        if (len <= 0) continue;
        flatQuad({a.x, a.y, z1}, {a.x, a.y, z0}, {b.x, b.y, z0}, {b.x, b.y, z1}, {u0, vMax},
                 {u0, 0}, {u1, 0}, {u1, vMax});
    }
    if (!caps) return;
    std::vector<uint32_t> t = triangulate(p);
    Vec2 lo = p[0], hi = p[0];
    for (Vec2 q : p) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    auto capUv = [&](Vec2 q) {
        if (worldUv_) return q;
        // Fits the cap into its bounding box; a box without width or height maps to 0 on that
        // axis.
        Vec2 s = hi - lo;
        return Vec2{s.x > 0 ? (q.x - lo.x) / s.x : 0, s.y > 0 ? (q.y - lo.y) / s.y : 0};
    };
    for (int side = 0; side < 2; ++side) {
        float z = side ? z1 : z0;
        Vec3 n{0, 0, side ? 1.0f : -1.0f};
        // Read again for each side, because the first cap has already added its vertices. Caps
        // share none with the walls, so the rim stays sharp.
        uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
        for (Vec2 q : p) vertex({q.x, q.y, z}, n, capUv(q));
        for (size_t k = 0; k + 2 < t.size(); k += 3) {
            if (side)
                tri(base + t[k], base + t[k + 1], base + t[k + 2]);
            else
                tri(base + t[k], base + t[k + 2], base + t[k + 1]);
        }
    }
}

void MeshBuilder::append(const Mesh& other) {
    const uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
    // vertex() takes its colour from color_, so each source colour is multiplied in there
    // temporarily and the builder's own colour is put back afterwards.
    const Color tint = color_;
    for (int i = 0; i < other.vertexCount(); ++i) {
        Vec3 n = i < static_cast<int>(other.normals.size()) ? other.normals[i] : Vec3::up();
        Vec2 uv = i < static_cast<int>(other.uvs.size()) ? other.uvs[i] : Vec2{};
        Color c = i < static_cast<int>(other.colors.size()) ? other.colors[i] : Color::white();
        color_ = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // uvScale applies to generated uvs only; keep the source uvs as they are.
        Vec2 keep = uvScale_;
        uvScale_ = {1, 1};
        vertex(other.positions[i], n, uv);
        uvScale_ = keep;
    }
    color_ = tint;
    // Source indices start at 0: with 24 vertices already present, index 3 becomes 27. Going
    // through tri() also handles mirroring.
    for (const auto& sub : other.submeshes)
        for (size_t k = 0; k + 2 < sub.size(); k += 3)
            tri(base + sub[k], base + sub[k + 1], base + sub[k + 2]);
}

void MeshBuilder::finish() { mesh_.touch(); }

}  // namespace mc
