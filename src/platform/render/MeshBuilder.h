// MeshBuilder: appends low-poly shapes (box, cylinder, torus, sphere, capsule, extrusion, lathe,
// height grid, plane, quads) to a Mesh, each placed by the builder's current transform, colour
// and submesh. Triangles wind clockwise seen from outside (front faces), normals point out.
//
//   MeshBuilder b(*mesh);
//   b.place({0, 1, 0}, Quat::euler(0, 45, 0)).color(Color::hex(0xd04030)).submesh(1);
//   b.box({2, 1, 4});
//   b.finish();  // bounds and revision
#pragma once
#include <cstdint>
#include <functional>
#include <vector>
#include "platform/core/Color.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace mc {

class Mesh;

class MeshBuilder {
public:
    explicit MeshBuilder(Mesh& mesh);

    // State used by every following shape.
    MeshBuilder& place(Vec3 offset, Quat rotation = Quat::identity(), Vec3 scale = Vec3::one());
    MeshBuilder& resetPlacement() { return place({}); }
    MeshBuilder& color(Color c) {
        color_ = c;
        return *this;
    }
    MeshBuilder& submesh(int index);
    // Curved surfaces (cylinder sides, spheres, tori, lathes, grids) get shared smoothed normals
    // when true (default), one normal per face when false. Flat faces are always flat.
    MeshBuilder& smooth(bool s) {
        smooth_ = s;
        return *this;
    }
    // Multiplies every generated uv.
    MeshBuilder& uvScale(Vec2 s) {
        uvScale_ = s;
        return *this;
    }
    // Box, plane and extrusion uvs in metres of the shape (before placement) instead of 0..1.
    MeshBuilder& worldUv(bool w) {
        worldUv_ = w;
        return *this;
    }

    // Axis-aligned box centred on the origin.
    void box(Vec3 size);
    // Along +y, centred on the origin; radiusTop differs for a cone or frustum.
    void cylinder(float radius, float height, int segments, bool caps = true);
    void cone(float radiusBottom, float radiusTop, float height, int segments, bool caps = true);
    // Ring in the xz plane around +y.
    void torus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments);
    void sphere(float radius, int segments, int rings);
    // Along +y, total height includes the two hemispheres.
    void capsule(float radius, float height, int segments, int rings);
    // A simple polygon in the xy plane (either winding), extruded along +z from -depth/2 to
    // depth/2; caps are triangulated by ear clipping so concave outlines work.
    void extrude(const std::vector<Vec2>& outline, float depth, bool caps = true);
    // Profile points (radius, y) revolved around +y, from the first point to the last.
    void lathe(const std::vector<Vec2>& profile, int segments);
    // Grid of w x h samples in the xz plane, cell metres apart, starting at the origin (x right,
    // z forward); height(ix, iz) gives y. uv spans 0..1 over the grid times uvScale.
    void heightGrid(int w, int h, float cell, const std::function<float(int, int)>& height);
    void heightGrid(int w, int h, float cell, const std::vector<float>& heights);  // row-major by z
    // Flat rectangle in the xz plane facing +y, centred on the origin.
    void plane(Vec2 size);
    // Quad a-b-c-d (clockwise seen from its front) and a single triangle, with explicit uvs.
    void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uva = {0, 0}, Vec2 uvb = {0, 1},
              Vec2 uvc = {1, 1}, Vec2 uvd = {1, 0});
    void triangle(Vec3 a, Vec3 b, Vec3 c, Vec2 uva = {0, 0}, Vec2 uvb = {0, 1}, Vec2 uvc = {1, 1});
    // Copies another mesh (all its submeshes into the current one), placed and tinted.
    void append(const Mesh& other);

    // Recomputes bounds and bumps the revision so the renderer uploads the new data.
    void finish();

    // Triangulates a simple polygon (ear clipping); returns index triples into the outline, in
    // the outline's own winding.
    static std::vector<uint32_t> triangulate(const std::vector<Vec2>& outline);

private:
    uint32_t vertex(Vec3 localPos, Vec3 localNormal, Vec2 uv);
    void tri(uint32_t a, uint32_t b, uint32_t c);
    void flatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud);
    void surface(int cols, int rows, const std::function<void(int, int, Vec3&, Vec3&, Vec2&)>& at);
    void disc(float radius, float y, int segments, bool up);

    Mesh& mesh_;
    Vec3 offset_{};
    Quat rotation_{};
    Vec3 scale_{1, 1, 1};
    bool mirrored_ = false;  // negative scale determinant: flip winding
    Color color_ = Color::white();
    int submesh_ = 0;
    bool smooth_ = true;
    bool worldUv_ = false;
    Vec2 uvScale_{1, 1};
};

}  // namespace mc
