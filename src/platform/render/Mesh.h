// Mesh: triangle lists with positions, normals, uvs and vertex colours, in submeshes (one
// material each). Generators in MeshBuilder make the shapes the content needs.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace mc {

struct Bounds {
    Vec3 min{}, max{};
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

class Mesh final : public Asset {
public:
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;  // optional, white when empty
    std::vector<std::vector<uint32_t>> submeshes{std::vector<uint32_t>{}};

    int vertexCount() const { return static_cast<int>(positions.size()); }
    size_t triangleCount() const;
    void recalculateNormals();  // flat-ish: averaged per shared vertex
    void recalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    unsigned revision() const { return revision_; }
    void touch() {
        ++revision_;
        recalculateBounds();
    }

private:
    Bounds bounds_;
    unsigned revision_ = 1;
};

}  // namespace mc
