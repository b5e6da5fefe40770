// BikeShapes: placement helpers over MeshBuilder for the bike generators: rods between two
// points, ellipsoids, boxes in a frame, side profiles extruded across the bike and arcs.
#pragma once
#include <functional>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace mc {

class MeshBuilder;

class BikeShapes {
public:
    explicit BikeShapes(MeshBuilder& b) : b_(b) {}
    MeshBuilder& builder() { return b_; }

    BikeShapes& use(int submesh, Color c);
    // Cylinder from a to b (radius r), or a tapered cone (ra at a, rb at b).
    void rod(Vec3 a, Vec3 b, float r, int segments = 8, bool caps = true);
    void taper(Vec3 a, Vec3 b, float ra, float rb, int segments = 8);
    // Ellipsoid with the given half extents, rotated.
    void blob(Vec3 centre, Vec3 radii, Quat rot = Quat::identity(), int segments = 10,
              int rings = 6);
    void block(Vec3 centre, Vec3 size, Quat rot = Quat::identity());
    // A side outline given as (z, y) points, extruded across the bike from x0 - width/2 to
    // x0 + width/2.
    void profile(const std::vector<Vec2>& zy, float x0, float width);
    // A curved strip (mudguard) around `centre` in the yz plane: radius, angles in degrees
    // measured from +z towards +y, width across x, thickness outwards.
    void arc(Vec3 centre, float radius, float fromDeg, float toDeg, float width, float thickness,
             int segments = 8);
    // A ring around the x axis through `centre`: the closed cross-section `loop` of (radius, x)
    // points is revolved in `segments` steps. Edges for which skipEdge(i) is true (edge i runs
    // from loop[i] to loop[i + 1]) are left open; submeshOf(i) picks each edge's submesh.
    void ringX(Vec3 centre, const std::vector<Vec2>& loop, int segments,
               const std::function<bool(int)>& skipEdge = {},
               const std::function<int(int)>& submeshOf = {});
    // A polyline of rods with round joints.
    void tube(const std::vector<Vec3>& points, float r, int segments = 8);
    // The same shape on both sides: calls fn(+1) and fn(-1).
    template <class F>
    void mirrored(F&& fn) {
        fn(1.0f);
        fn(-1.0f);
    }

private:
    MeshBuilder& b_;
};

}  // namespace mc
