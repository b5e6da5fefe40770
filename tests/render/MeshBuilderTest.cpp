// MeshBuilder shapes: triangle counts, bounds, outward winding, placement and submeshes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

using namespace mc;

namespace {

// Builds meshes with MeshBuilder and checks them against figures worked out by hand. In the
// table-driven test each row's build function fills a fresh mesh, finish() completes it, and its
// counts, bounds and vertex arrays are compared before checkFaces walks the triangles. The later
// tests reuse checkFaces on placed, mirrored and concave meshes. The last one works on Mesh
// directly, without a builder.
struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    size_t triangles;
    Vec3 min, max;
    bool convex;  // every face points away from the centre
};

void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Each triangle's winding normal (clockwise seen from the front) agrees with its vertex
// normals, and for convex shapes points away from the centre.
void checkFaces(const Mesh& m, bool convex, const char* name) {
    // The reference point is the middle of the bounding box, not the centroid, so it can lie on a
    // face of a lopsided shape.
    Vec3 c = m.bounds().center();
    for (const auto& sub : m.submeshes)
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            Vec3 a = m.positions[sub[i]], b = m.positions[sub[i + 1]], d = m.positions[sub[i + 2]];
            Vec3 n = cross(b - a, d - a);
            // A collapsed triangle has a zero cross product and so no direction to test. The
            // ASSERT leaves only this helper; the calling test carries on.
            ASSERT_GT(n.sqrMagnitude(), 0) << name << " has a degenerate triangle";
            // Smooth shapes tilt each vertex normal away from the face, so the sum of the three is
            // compared rather than any single one.
            Vec3 vn = m.normals[sub[i]] + m.normals[sub[i + 1]] + m.normals[sub[i + 2]];
            EXPECT_GT(dot(n, vn), 0)
                << name << " triangle " << i / 3 << " winds against its normals";
            if (convex) {
                // The bound sits just below zero because the extruded triangle's box centre, (0.5,
                // 0.5, 0), lies on its slanted side, where the dot product is 0 give or take
                // rounding.
                EXPECT_GT(dot(n, (a + b + d) / 3 - c), -1e-4f)
                    << name << " triangle " << i / 3 << " faces inwards";
            }
        }
}

}  // namespace

TEST(MeshBuilder, ShapesHaveExpectedSizeAndOutwardFaces) {
    // Triangle counts are spelled out by part. The closed cylinder has 8 sides of 2 triangles plus
    // two caps of 8, so 32; the sphere's 8 x 8 quads lose one triangle per side at each pole, so
    // 128 - 16 = 112. Six-sided shapes reach only sin 60 = 0.866 in z, as their corners lie on the
    // x axis.
    const ShapeCase cases[] = {
        {"box",
         [](MeshBuilder& b) {
             b.box({2, 4, 6});
         },
         12,
         {-1, -2, -3},
         {1, 2, 3},
         true},
        {"cylinder",
         [](MeshBuilder& b) { b.cylinder(1, 2, 8); },
         8 * 2 + 8 * 2,
         {-1, -1, -1},
         {1, 1, 1},
         true},
        {"open cylinder",
         [](MeshBuilder& b) { b.cylinder(1, 2, 6, false); },
         12,
         {-1, -1, -0.866f},
         {1, 1, 0.866f},
         true},
        {"cone", [](MeshBuilder& b) { b.cone(1, 0, 2, 8); }, 8 + 8, {-1, -1, -1}, {1, 1, 1}, true},
        {"sphere",
         [](MeshBuilder& b) { b.sphere(1, 8, 8); },
         8 * 8 * 2 - 2 * 8,
         {-1, -1, -1},
         {1, 1, 1},
         true},
        {"flat sphere",
         [](MeshBuilder& b) { b.smooth(false).sphere(1, 8, 8); },
         8 * 8 * 2 - 2 * 8,
         {-1, -1, -1},
         {1, 1, 1},
         true},
        {"capsule",
         [](MeshBuilder& b) { b.capsule(0.5f, 3, 8, 4); },
         8 * 9 * 2 - 2 * 8,
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f},
         true},
        {"torus",
         [](MeshBuilder& b) { b.torus(2, 0.5f, 12, 8); },
         12 * 8 * 2,
         {-2.5f, -0.5f, -2.5f},
         {2.5f, 0.5f, 2.5f},
         false},
        {"plane",
         [](MeshBuilder& b) {
             b.plane({4, 2});
         },
         2,
         {-2, 0, -1},
         {2, 0, 1},
         false},
        {"height grid",
         [](MeshBuilder& b) { b.heightGrid(3, 4, 2, [](int x, int z) { return float(x + z); }); },
         2 * 3 * 2,
         {0, 0, 0},
         {4, 5, 6},
         false},
        {"lathe",
         [](MeshBuilder& b) {
             // Profile points are radius and height. One profile segment around 6 sides gives 6
             // quads, and the ends stay open.
             b.lathe({{1, 0}, {1, 2}}, 6);
         },
         12,
         {-1, 0, -0.866f},
         {1, 2, 0.866f},
         true},
        {"extruded triangle",
         [](MeshBuilder& b) {
             // The depth is centred on z = 0, so 2 spans -1 to 1. Three side quads and one
             // triangle per cap make 8.
             b.extrude({{0, 0}, {0, 1}, {1, 0}}, 2);
         },
         3 * 2 + 2,
         {0, 0, -1},
         {1, 1, 1},
         true},
    };
    for (const auto& c : cases) {
        Mesh m;
        MeshBuilder b(m);
        c.build(b);
        b.finish();
        EXPECT_EQ(m.triangleCount(), c.triangles) << c.name;
        expectNear(m.bounds().min, c.min, 1e-3f, c.name);
        expectNear(m.bounds().max, c.max, 1e-3f, c.name);
        // One index addresses every vertex array, so all must be as long as the positions.
        EXPECT_EQ(m.normals.size(), m.positions.size()) << c.name;
        EXPECT_EQ(m.uvs.size(), m.positions.size()) << c.name;
        EXPECT_EQ(m.colors.size(), m.positions.size()) << c.name;
        checkFaces(m, c.convex, c.name);
    }
}

TEST(MeshBuilder, PlacementColourAndSubmesh) {
    Mesh m;
    MeshBuilder b(m);
    b.box({1, 1, 1});
    // Position, rotation and scale apply only to what is built after this call, so the first box
    // stays at the origin. The second ends at x = 10 + 2 = 12.
    b.place({10, 0, 0}, Quat::euler(0, 90, 0), {2, 1, 4})
        .color(Color::red())
        .submesh(2)
        .box({1, 1, 1});
    b.finish();
    // Choosing submesh 2 also creates the skipped submesh 1, which stays empty. Each box fills 12
    // x 3 = 36 indices.
    ASSERT_EQ(m.submeshes.size(), 3u);
    EXPECT_EQ(m.submeshes[0].size(), 36u);
    EXPECT_TRUE(m.submeshes[1].empty());
    EXPECT_EQ(m.submeshes[2].size(), 36u);
    // Scaled 2 x 4 in x/z, then turned 90 degrees about y: 4 wide in x, 2 deep in z.
    expectNear(m.bounds().max, {12, 0.5f, 1}, 1e-4f, "placed box max");
    EXPECT_EQ(m.colors.front(), Color::white());
    EXPECT_EQ(m.colors.back(), Color::red());
    // Not checked as convex: the shared centre lies between the two boxes, so their facing sides
    // would seem to point inwards.
    checkFaces(m, false, "placed boxes");
}

TEST(MeshBuilder, MirroredPlacementKeepsFacesOutward) {
    Mesh m;
    MeshBuilder b(m);
    // A negative scale on one axis reverses the winding of every triangle, so the builder has to
    // swap it back for the faces to stay outward.
    b.place({}, Quat::identity(), {-1, 1, 1}).box({1, 2, 3});
    b.finish();
    checkFaces(m, true, "mirrored box");
}

TEST(MeshBuilder, ConcaveExtrusionTriangulatesItsArea) {
    // An L outline, clockwise: ear clipping must not fill the notch.
    const std::vector<Vec2> l = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    auto tris = MeshBuilder::triangulate(l);
    // A simple outline of n points splits into n - 2 triangles: 6 points give 4, or 12 indices.
    ASSERT_EQ(tris.size(), 3u * (l.size() - 2));
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        Vec2 a = l[tris[i]], b = l[tris[i + 1]], c = l[tris[i + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    // The 2 x 2 square less its 1 x 1 notch is 3. Absolute areas are summed, so overlapping
    // triangles or a filled notch would push the total higher.
    EXPECT_NEAR(area, 3.0f, 1e-5f);

    Mesh m;
    MeshBuilder b(m);
    b.extrude(l, 1);
    b.finish();
    // Six walls of 2 triangles and two caps of 4 make 20.
    EXPECT_EQ(m.triangleCount(), l.size() * 2 + 2 * (l.size() - 2));
    checkFaces(m, false, "L extrusion");
}

TEST(MeshBuilder, AppendCopiesPlacedAndTinted) {
    Mesh part;
    MeshBuilder(part).box({1, 1, 1});
    Mesh all;
    MeshBuilder b(all);
    b.place({0, 5, 0}).color(Color(0.5f, 0.5f, 0.5f, 1)).append(part);
    b.finish();
    EXPECT_EQ(all.triangleCount(), 12u);
    // The unit cube's bottom is at -0.5, so raising it by 5 puts it at 4.5.
    EXPECT_NEAR(all.bounds().min.y, 4.5f, 1e-5f);
    EXPECT_NEAR(all.colors[0].r, 0.5f, 1e-5f);
}

TEST(Mesh, RecalculateNormalsAveragesSharedVertices) {
    Mesh m;
    m.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    // Both triangles use corners 0 and 2, so those normals gather two contributions and must still
    // come out at unit length.
    m.submeshes = {{0, 1, 2, 0, 2, 3}};
    m.recalculateNormals();
    for (const Vec3& n : m.normals) EXPECT_NEAR(n.y, 1.0f, 1e-5f);
    m.recalculateBounds();
    EXPECT_EQ(m.triangleCount(), 2u);
    EXPECT_EQ(m.bounds().max, Vec3(1, 0, 1));
}
