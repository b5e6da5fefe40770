// CityOffroadBuilder: deterministic hills, the painted texture weights and the terrain nodes.
#include "content/city/CityOffroadBuilder.h"
#include <algorithm>
#include <cmath>
#include "content/city/CityNodes.h"
#include "content/city/CityPalette.h"
#include "content/city/CityParams.h"
#include "content/city/CityWorldBuilder.h"
#include "content/city/CityZone.h"
#include "platform/core/Node.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {
// Generates the off-road ground as one grid of heights and layer weights, then feeds the same
// arrays to the collider, the visible mesh and its vertex colours, so that driving and drawing
// agree. terrain fills the arrays and has to run before build uses them. Sample (ix, iz) sits at
// iz * n + ix in each array, times kLayers for the weights. Pickups come last, because lifting
// them needs the finished heights.
constexpr int kLayers = 4;
// The order must match the weights ws[0] to ws[3] written in terrain: sand, grass, rock, dune.
const Color kLayerColor[kLayers] = {palette::kSand, palette::kGrass, Color::hex(0x8C8378),
                                    Color::hex(0xEBD29A)};

float smooth01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

void CityOffroadBuilder::terrain(const CityParams& p, std::vector<float>& h,
                                 std::vector<float>& w) {
    // Must be at least 2, since the grid spacing divides by n - 1.
    const int n = p.offroadResolution;
    const Vec2 size = p.offroad.size();
    const float phase = static_cast<float>(p.seed % 1000) * 0.01f;
    h.assign(static_cast<size_t>(n * n), 0);
    w.assign(static_cast<size_t>(n * n * kLayers), 0);
    // The entries of the two connection decks (east middle, north at x = -500) stay flat at 0.
    const Vec2 entries[] = {{p.offroad.max.x, 0}, {-500, p.offroad.max.y}};
    for (int iz = 0; iz < n; ++iz)
        for (int ix = 0; ix < n; ++ix) {
            float x = p.offroad.min.x + size.x * ix / (n - 1),
                  z = p.offroad.min.y + size.y * iz / (n - 1);
            // The three amplitudes add up to 0.5 around a middle of 0.5, so hills stays within
            // 0..1.
            float hills = 0.5f +
                          0.25f * std::sin(x * 0.013f + phase) * std::cos(z * 0.011f - phase) +
                          0.15f * std::sin(x * 0.031f + z * 0.027f) +
                          0.1f * std::cos(x * 0.057f - z * 0.043f + phase);
            float edge = std::min({x - p.offroad.min.x, p.offroad.max.x - x, z - p.offroad.min.y,
                                   p.offroad.max.y - z});
            // The ground sinks to 0 at the zone border: 30 m inside, half of the hill height is
            // left, and from 60 m all of it.
            float keep = smooth01(edge / 60.0f);
            // Around each entry the ground is flat up to 32 m (0.4 * 80) and back to full height
            // at 112 m. Taking the minimum keeps overlapping fades from multiplying.
            for (Vec2 e : entries)
                keep = std::min(keep, smooth01((Vec2{x, z} - e).length() / 80.0f - 0.4f));
            // A dirt track loop through the valleys: flattened.
            float track = std::abs(std::sqrt((x + 730) * (x + 730) + z * z * 0.6f) - 190.0f);
            keep *= 0.35f + 0.65f * smooth01(track / 20.0f);
            float height = std::clamp(hills * keep, 0.0f, 1.0f);
            h[static_cast<size_t>(iz * n + ix)] = height;
            float* ws = &w[static_cast<size_t>((iz * n + ix) * kLayers)];
            // Every layer fades in over a few metres so the painted borders stay smooth
            // between the grid vertices (a hard threshold shows as stair steps).
            float sand = std::max(smooth01(1.0f - height * 5.0f), smooth01((11.0f - track) / 6.0f));
            // Rock starts at a height of 0.55 and is full at 0.75.
            float rock = smooth01((height - 0.55f) * 5.0f);
            float dune = 0.9f * smooth01((-100.0f - z) / 40.0f) * smooth01((-780.0f - x) / 40.0f);
            // Grass fills whatever the others leave, so the sum is never below 1 and the division
            // below cannot hit zero. Sand 1 with dune 0.9 gives no grass and weights of 0.53 and
            // 0.47.
            float grass = std::max(0.0f, 1.0f - sand - rock - dune);
            float sum = sand + grass + rock + dune;
            ws[0] = sand / sum, ws[1] = grass / sum, ws[2] = rock / sum, ws[3] = dune / sum;
        }
}

Node* CityOffroadBuilder::build(const CityParams& p) {
    Node* root = Node::createTemplate("offroadParent");
    auto* zone = root->addComponent<CityZone>();
    zone->zoneName = "offroad";
    zone->boundsMin = p.offroad.min;
    zone->boundsMax = p.offroad.max;
    std::vector<float> heights, weights;
    terrain(p, heights, weights);
    const int n = p.offroadResolution;
    const Vec2 size = p.offroad.size();
    // The node sits at the zone's minimum corner, so the mesh and the grid run from 0 to size in
    // its local space.
    Node* t = CityNodes::child(root, "Terrain", {p.offroad.min.x, 0, p.offroad.min.y});
    auto* tc = t->addComponent<TerrainCollider>();
    tc->resolutionX = tc->resolutionZ = n;
    tc->size = {size.x, p.offroadHeightScale, size.y};
    tc->heights = heights;
    tc->textureCount = kLayers;
    tc->weightResolutionX = tc->weightResolutionZ = n;
    tc->weights = weights;
    tc->material = CityNodes::surface(citypath::kTerrainSurface);
    auto mesh = std::make_shared<Mesh>();
    {
        MeshBuilder b(*mesh);
        float cx = size.x / (n - 1), cz = size.y / (n - 1);
        // The grid is built with unit cells and normalised heights; this placement scales it to
        // metres. It has to be reset before the slab, whose box is already in metres.
        b.smooth(true).place({}, Quat::identity(), {cx, p.offroadHeightScale, cz});
        b.heightGrid(n, n, 1.0f, heights);
        b.resetPlacement()
            .color(palette::kConcrete)
            .place({size.x * 0.5f, -1.5f, size.y * 0.5f})
            .box({size.x, 3.0f, size.y});
        b.finish();
        // Colour every terrain vertex from the painted weights under it.
        mesh->colors.resize(mesh->positions.size(), palette::kConcrete);
        for (size_t i = 0; i < mesh->positions.size(); ++i) {
            Vec3 v = mesh->positions[i];
            // Vertices below zero belong to the slab's underside and keep the concrete colour.
            if (v.y < -0.01f) continue;
            // Dividing by the cell size recovers the grid index, and rounding absorbs float error
            // that truncation would turn into the neighbouring sample.
            int ix = std::clamp(static_cast<int>(std::lround(v.x / cx)), 0, n - 1);
            int iz = std::clamp(static_cast<int>(std::lround(v.z / cz)), 0, n - 1);
            const float* ws = &weights[static_cast<size_t>((iz * n + ix) * kLayers)];
            Color c(0, 0, 0, 1);
            for (int k = 0; k < kLayers; ++k) c = c + kLayerColor[k] * ws[k];
            // Makes the vertex opaque again, whatever the weighted sum did to alpha.
            c.a = 1;
            mesh->colors[i] = c;
        }
        mesh->touch();
    }
    CityNodes::meshNode(t, "TerrainMesh", mesh, CityNodes::material(citypath::kVertexLit));
    CityWorldBuilder::pickups(root, p, true);
    // Off-road items stand on the terrain: lift each pickup and ramp to the ground height.
    if (Node* group = root->find("Pickups"))
        for (Node* c : group->children()) {
            Vec3 pos = c->transform().localPosition();
            // Pickup positions are zone coordinates, unlike the mesh vertices, so the minimum
            // corner is subtracted first. The clamp keeps an item on or beyond the border inside
            // the array.
            int ix = std::clamp(static_cast<int>((pos.x - p.offroad.min.x) / size.x * (n - 1)), 0,
                                n - 1);
            int iz = std::clamp(static_cast<int>((pos.z - p.offroad.min.y) / size.y * (n - 1)), 0,
                                n - 1);
            // Adding to y keeps any clearance the pickup already had above the ground.
            pos.y += heights[static_cast<size_t>(iz * n + ix)] * p.offroadHeightScale;
            c->transform().setLocalPosition(pos);
        }
    return root;
}

}  // namespace mc
