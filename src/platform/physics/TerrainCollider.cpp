// TerrainCollider: height and splat-map sampling over the terrain grid.
#include "platform/physics/TerrainCollider.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"

namespace mc {

// Samples a row-major height grid and a map of texture weights at a world position. Both samplers
// turn the position into 0..1 fractions through gridUV, which rejects points outside the
// footprint, then blend the four surrounding samples bilinearly. Indices past the edge are clamped
// to it.
float TerrainCollider::heightAt(int ix, int iz) const {
    if (resolutionX <= 0 || resolutionZ <= 0 || heights.empty()) return 0;
    ix = std::clamp(ix, 0, resolutionX - 1);
    iz = std::clamp(iz, 0, resolutionZ - 1);
    size_t i = size_t(iz) * resolutionX + ix;
    return i < heights.size() ? heights[i] : 0.0f;
}

// Position on the grid in 0..1 along x and z, false outside.
static bool gridUV(const TerrainCollider& t, Vec3 worldPos, float& u, float& v) {
    // Subtracting center makes it the minimum corner, not the middle: with size.x 100, an offset
    // of 25 gives u 0.25 and a negative one is outside. Height is ignored.
    Vec3 local = t.node()->transform().inverseTransformPoint(worldPos) - t.center;
    if (t.size.x <= 0 || t.size.z <= 0) return false;
    u = local.x / t.size.x;
    v = local.z / t.size.z;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

bool TerrainCollider::sampleHeight(Vec3 worldPos, float& worldY) const {
    float u, v;
    if (resolutionX < 2 || resolutionZ < 2 || !gridUV(*this, worldPos, u, v)) return false;
    // Five samples span four cells, so u 0.6 gives fx 2.4: column 2, blend 0.4. At u 1, ix + 1
    // passes the edge, but heightAt clamps it and its share is 0.
    float fx = u * (resolutionX - 1), fz = v * (resolutionZ - 1);
    int ix = int(std::floor(fx)), iz = int(std::floor(fz));
    float ax = fx - ix, az = fz - iz;
    float h = (heightAt(ix, iz) * (1 - ax) + heightAt(ix + 1, iz) * ax) * (1 - az) +
              (heightAt(ix, iz + 1) * (1 - ax) + heightAt(ix + 1, iz + 1) * ax) * az;
    Vec3 local{u * size.x + center.x, h * size.y + center.y, v * size.z + center.z};
    worldY = node()->transform().transformPoint(local).y;
    return true;
}

std::vector<float> TerrainCollider::terrainTextureWeights(Vec3 worldPos) const {
    std::vector<float> out;
    float u, v;
    if (textureCount <= 0 || weightResolutionX <= 0 || weightResolutionZ <= 0 ||
        !gridUV(*this, worldPos, u, v))
        return out;
    // The lambda below indexes without checks, so a short array must be refused here.
    if (weights.size() < size_t(weightResolutionX) * weightResolutionZ * textureCount) return out;
    float fx = u * (weightResolutionX - 1), fz = v * (weightResolutionZ - 1);
    int ix = std::clamp(int(std::floor(fx)), 0, weightResolutionX - 1);
    int iz = std::clamp(int(std::floor(fz)), 0, weightResolutionZ - 1);
    int jx = std::min(ix + 1, weightResolutionX - 1), jz = std::min(iz + 1, weightResolutionZ - 1);
    float ax = fx - ix, az = fz - iz;
    auto w = [&](int x, int z, int l) {
        return weights[(size_t(z) * weightResolutionX + x) * textureCount + l];
    };
    out.resize(textureCount);
    float sum = 0;
    for (int l = 0; l < textureCount; ++l) {
        out[l] = (w(ix, iz, l) * (1 - ax) + w(jx, iz, l) * ax) * (1 - az) +
                 (w(ix, jz, l) * (1 - ax) + w(jx, jz, l) * ax) * az;
        sum += out[l];
    }
    // Rescales to a sum of 1, so 1 and 3 become 0.25 and 0.75; all-zero weights stay zero.
    if (sum > 0)
        for (float& x : out) x /= sum;
    return out;
}

int TerrainCollider::dominantTextureIndex(Vec3 worldPos) const {
    std::vector<float> w = terrainTextureWeights(worldPos);
    if (w.empty()) return -1;
    // Ties go to the lowest index.
    return int(std::max_element(w.begin(), w.end()) - w.begin());
}

}  // namespace mc
