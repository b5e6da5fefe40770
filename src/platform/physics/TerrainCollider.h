// TerrainCollider: a height field over the node's local x/z plane plus painted texture weights
// (a splat map). Heights are normalised 0..1 and scaled by size.y; the grid covers
// [0, size.x] x [0, size.z] from the node's position. Texture weights are sampled bilinearly.
#pragma once
#include <vector>
#include "platform/physics/Collider.h"

namespace mc {

class TerrainCollider final : public Collider {
    MC_COMPONENT(TerrainCollider)
public:
    int resolutionX = 0;         // height samples along x
    int resolutionZ = 0;         // height samples along z
    Vec3 size{100, 10, 100};     // world width, height scale, length
    std::vector<float> heights;  // resolutionX * resolutionZ, row by row along z

    int textureCount = 0;       // painted textures (layers)
    int weightResolutionX = 0;  // splat map samples along x
    int weightResolutionZ = 0;
    std::vector<float> weights;  // per sample: textureCount weights, row by row along z

    ColliderShape shape() const override { return ColliderShape::Terrain; }

    // Height of the terrain surface (world y) below a world position; false outside the grid.
    bool sampleHeight(Vec3 worldPos, float& worldY) const;
    // Weights (0..1, summing to 1) of the painted textures at a world position; empty when the
    // position lies outside the terrain or no textures are painted.
    std::vector<float> terrainTextureWeights(Vec3 worldPos) const;
    // Index of the texture with the largest weight at the position, or -1.
    int dominantTextureIndex(Vec3 worldPos) const;

    float heightAt(int ix, int iz) const;  // normalised sample, clamped indices
};

}  // namespace mc
