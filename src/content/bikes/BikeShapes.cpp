// Placement helpers for the bike generators (see BikeShapes.h).
#include "content/bikes/BikeShapes.h"

#include <cmath>
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {
// Places simple solids and sweeps strips and rings, all written into one MeshBuilder that is
// referred to but not owned, so the builder must outlive the helper. use() selects the submesh and
// colour for the shapes that follow, and each shape sets its own placement before it adds
// geometry. Solids come from the builder's primitives, while arc() and ringX() emit their own
// quads and compare each with an outward direction, so the sense in which angles or loop points
// run does not matter to the caller.
constexpr float kDeg = 3.14159265f / 180.0f;
}

BikeShapes& BikeShapes::use(int submesh, Color c) {
    b_.submesh(submesh).color(c);
    return *this;
}

// The cylinder stands along +y about its centre, so it is placed at the midpoint and turned from
// up to the direction of the rod.
void BikeShapes::rod(Vec3 a, Vec3 b, float r, int segments, bool caps) {
    Vec3 d = b - a;
    float len = d.magnitude();
    // Points that coincide give no direction, and dividing by the length would fail, so nothing is
    // drawn.
    if (len < 1e-5f) return;
    b_.place((a + b) * 0.5f, Quat::fromToRotation(Vec3::up(), d / len));
    b_.cylinder(r, len, segments, caps);
}

void BikeShapes::taper(Vec3 a, Vec3 b, float ra, float rb, int segments) {
    Vec3 d = b - a;
    float len = d.magnitude();
    if (len < 1e-5f) return;
    b_.place((a + b) * 0.5f, Quat::fromToRotation(Vec3::up(), d / len));
    b_.cone(ra, rb, len, segments, true);
}

void BikeShapes::blob(Vec3 centre, Vec3 radii, Quat rot, int segments, int rings) {
    // The sphere has radius 1, so the scale passed here is directly its half extents.
    b_.place(centre, rot, radii);
    b_.sphere(1.0f, segments, rings);
}

void BikeShapes::block(Vec3 centre, Vec3 size, Quat rot) {
    b_.place(centre, rot);
    b_.box(size);
}

void BikeShapes::profile(const std::vector<Vec2>& zy, float x0, float width) {
    // extrude() works in the xy plane along +z; a 90 degree yaw turns +z into +x and the
    // outline's x into -z.
    std::vector<Vec2> outline;
    outline.reserve(zy.size());
    // A point at z 0.5, y 0.8 is stored as (-0.5, 0.8), and the yaw carries x -0.5 back to z +0.5.
    for (Vec2 p : zy) outline.push_back({-p.x, p.y});
    b_.place({x0, 0, 0}, Quat::euler(0, 90, 0));
    b_.extrude(outline, width, true);
}

void BikeShapes::arc(Vec3 c, float radius, float fromDeg, float toDeg, float width, float thickness,
                     int segments) {
    // Resets the placement, because the points below already include the centre.
    b_.place({});
    float hw = width * 0.5f;
    auto at = [&](float deg, float rr, float x) {
        float a = deg * kDeg;
        return Vec3{c.x + x, c.y + std::sin(a) * rr, c.z + std::cos(a) * rr};
    };
    float ro = radius + thickness;
    // Emits a quad facing `out` (the builder's front faces need cross(c - a, d - b) outwards).
    auto face = [&](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 out) {
        if (dot(cross(p2 - p0, p3 - p1), out) >= 0)
            b_.quad(p0, p1, p2, p3);
        else
            b_.quad(p3, p2, p1, p0);
    };
    for (int i = 0; i < segments; ++i) {
        // An arc from 0 to 180 degrees in 8 segments advances 22.5 degrees a step. Each step's end
        // uses the same formula as the next one's start, so the quads meet.
        float a0 = fromDeg + (toDeg - fromDeg) * i / segments;
        float a1 = fromDeg + (toDeg - fromDeg) * (i + 1) / segments;
        float mid = (a0 + a1) * 0.5f * kDeg;
        Vec3 radial{0, std::sin(mid), std::cos(mid)};
        face(at(a0, ro, -hw), at(a1, ro, -hw), at(a1, ro, hw), at(a0, ro, hw), radial);
        face(at(a0, radius, -hw), at(a1, radius, -hw), at(a1, radius, hw), at(a0, radius, hw),
             -radial);
        face(at(a0, radius, hw), at(a0, ro, hw), at(a1, ro, hw), at(a1, radius, hw), Vec3::right());
        face(at(a0, radius, -hw), at(a0, ro, -hw), at(a1, ro, -hw), at(a1, radius, -hw),
             -Vec3::right());
    }
}

void BikeShapes::ringX(Vec3 c, const std::vector<Vec2>& loop, int segments,
                       const std::function<bool(int)>& skipEdge,
                       const std::function<int(int)>& submeshOf) {
    const size_t n = loop.size();
    // Two points are enough: the edge is then walked there and back, giving a strip that faces
    // both ways.
    if (n < 2 || segments < 3) return;
    Vec2 mid{};
    for (Vec2 p : loop) mid += p;
    mid = mid / static_cast<float>(n);
    b_.place({});
    for (size_t i = 0; i < n; ++i) {
        if (skipEdge && skipEdge(static_cast<int>(i))) continue;
        // The chosen submesh stays selected after the ring, so call use() before the next shape.
        if (submeshOf) b_.submesh(submeshOf(static_cast<int>(i)));
        Vec2 p = loop[i], q = loop[(i + 1) % n];
        // Outward normal of the edge in the (radius, x) plane: away from the loop's middle.
        Vec2 e = q - p;
        Vec2 nrm{e.y, -e.x};
        Vec2 em = (p + q) * 0.5f - mid;
        // Flips normals that point towards the average of the loop's points, which must lie on the
        // inner side of each edge, as in a convex outline. For an edge at radius 0.30 and a middle
        // at 0.25, the normal keeps pointing to larger radii.
        if (nrm.x * em.x + nrm.y * em.y < 0) nrm = nrm * -1.0f;
        for (int k = 0; k < segments; ++k) {
            float a0 = 2 * 3.14159265f * k / segments, a1 = 2 * 3.14159265f * (k + 1) / segments;
            auto at = [&](Vec2 rx, float a) {
                return Vec3{c.x + rx.y, c.y + std::sin(a) * rx.x, c.z + std::cos(a) * rx.x};
            };
            float am = (a0 + a1) * 0.5f;
            Vec3 out = Vec3{0, std::sin(am), std::cos(am)} * nrm.x + Vec3{nrm.y, 0, 0};
            Vec3 v0 = at(p, a0), v1 = at(p, a1), v2 = at(q, a1), v3 = at(q, a0);
            if (dot(cross(v2 - v0, v3 - v1), out) >= 0)
                b_.quad(v0, v1, v2, v3);
            else
                b_.quad(v3, v2, v1, v0);
        }
    }
}

void BikeShapes::tube(const std::vector<Vec3>& points, float r, int segments) {
    // The rods need no caps, since the spheres below cover their ends and fill the gaps at bends.
    // They also round both tips, so the tube reaches r beyond its end points.
    for (size_t i = 0; i + 1 < points.size(); ++i)
        rod(points[i], points[i + 1], r, segments, false);
    for (size_t i = 0; i < points.size(); ++i) {
        b_.place(points[i]);
        b_.sphere(r, segments, 4);
    }
}

}  // namespace mc
