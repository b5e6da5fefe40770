// RimThumbnail: side-on software rendering of a rim mesh into a texture.
#include "garage/RimThumbnail.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include "platform/core/Node.h"
#include "platform/core/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Draws a rim as a flat-shaded picture in software. draw gathers the triangles of the meshes below
// a node, measures how far they reach from the axle, scales them to the square picture and passes
// them one by one to raster. raster fills the pixels and keeps the nearest surface through a depth
// buffer shared by all triangles, so their order hardly matters.
struct Tri {
    Vec3 a, b, c;  // picture x, picture y, depth towards the viewer
    float light;
};

void raster(const Tri& t, int size, std::vector<float>& depth, Texture& tex, Color color) {
    const float minX = std::floor(std::min({t.a.x, t.b.x, t.c.x}));
    const float maxX = std::ceil(std::max({t.a.x, t.b.x, t.c.x}));
    const float minY = std::floor(std::min({t.a.y, t.b.y, t.c.y}));
    const float maxY = std::ceil(std::max({t.a.y, t.b.y, t.c.y}));
    // Twice the signed area; the sign follows the winding. Dividing by it below makes the weights
    // positive inside for either winding, and a triangle seen edge-on is dropped before it can
    // divide by zero.
    const float area = (t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.b.y - t.a.y) * (t.c.x - t.a.x);
    if (std::fabs(area) < 1e-6f) return;
    const Color shaded{color.r * t.light, color.g * t.light, color.b * t.light, 1};
    for (int y = std::max(0, static_cast<int>(minY)); y <= std::min(size - 1, static_cast<int>(maxY));
         ++y)
        for (int x = std::max(0, static_cast<int>(minX));
             x <= std::min(size - 1, static_cast<int>(maxX)); ++x) {
            // Samples the middle of the pixel.
            const float px = x + 0.5f, py = y + 0.5f;
            const float w0 = ((t.b.x - px) * (t.c.y - py) - (t.b.y - py) * (t.c.x - px)) / area;
            const float w1 = ((t.c.x - px) * (t.a.y - py) - (t.c.y - py) * (t.a.x - px)) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const float z = w0 * t.a.z + w1 * t.b.z + w2 * t.c.z;
            float& d = depth[static_cast<size_t>(y) * size + x];
            // Larger z is nearer. On a tie the triangle drawn first stays.
            if (z <= d) continue;
            d = z;
            tex.setPixel(x, y, shaded);
        }
}

}  // namespace

std::shared_ptr<Texture> RimThumbnail::draw(const Node* rim, Color color, int size) {
    if (!rim || size <= 0) return nullptr;
    // The wheel turns about its local x axis: the picture looks along -x, with z to the right
    // and y up.
    std::vector<Tri> tris;
    float reach = 0;
    const Vec3 toLight = Vec3{1, 0.5f, 0.4f}.normalized();
    for (const MeshRenderer* r : rim->getComponentsInChildren<MeshRenderer>(true)) {
        const Mesh* m = r->mesh.get();
        if (!m) continue;
        for (const auto& indices : m->submeshes)
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const Vec3& p0 = m->positions[indices[i]];
                const Vec3& p1 = m->positions[indices[i + 1]];
                const Vec3& p2 = m->positions[indices[i + 2]];
                Vec3 n = cross(p1 - p0, p2 - p0).normalized();
                // Turns the normal towards the viewer, so the winding of the mesh does not affect
                // the light.
                if (n.x < 0) n = n * -1.0f;
                // Ranges from 0.45 facing away from the light to 1 facing it.
                const float light = 0.45f + 0.55f * std::max(0.0f, dot(n, toLight));
                tris.push_back({{p0.z, p0.y, p0.x}, {p1.z, p1.y, p1.x}, {p2.z, p2.y, p2.x}, light});
                for (const Vec3* p : {&p0, &p1, &p2})
                    reach = std::max({reach, std::fabs(p->y), std::fabs(p->z)});
            }
    }
    if (tris.empty() || reach <= 0) return nullptr;
    auto tex = std::make_shared<Texture>(size, size);
    tex->fill(Color{0, 0, 0, 0});
    tex->mipmaps = false;
    tex->repeat = false;
    // Leaves a one-pixel margin: with size 128 the farthest coordinate lands 63 pixels from the
    // centre at 64.
    const float half = size * 0.5f, scale = (size * 0.5f - 1) / reach;
    // Starting at minus infinity lets the first triangle on a pixel always win.
    std::vector<float> depth(static_cast<size_t>(size) * size,
                             -std::numeric_limits<float>::infinity());
    for (Tri t : tris) {
        for (Vec3* p : {&t.a, &t.b, &t.c}) {
            p->x = half + p->x * scale;
            p->y = half - p->y * scale;  // picture rows run downwards
        }
        raster(t, size, depth, *tex, color);
    }
    return tex;
}

}  // namespace mc
