// Mesh: triangle counts, normal and bounds recalculation.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <limits>

namespace mc {

size_t Mesh::triangleCount() const {
    size_t n = 0;
    for (const auto& s : submeshes) n += s.size() / 3;
    return n;
}

void Mesh::recalculateNormals() {
    // Area-weighted average of the faces that share each vertex: meshes built with split
    // vertices stay flat, meshes with shared vertices come out smooth.
    normals.assign(positions.size(), Vec3{});
    const size_t nv = positions.size();
    for (const auto& sub : submeshes) {
        for (size_t i = 0; i + 2 < sub.size(); i += 3) {
            uint32_t a = sub[i], b = sub[i + 1], c = sub[i + 2];
            if (a >= nv || b >= nv || c >= nv) continue;
            Vec3 n = cross(positions[b] - positions[a], positions[c] - positions[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (auto& n : normals) {
        Vec3 u = n.normalized();
        n = u.sqrMagnitude() > 0 ? u : Vec3::up();
    }
    ++revision_;
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds_ = Bounds{};
        return;
    }
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
    for (const Vec3& p : positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    bounds_ = Bounds{lo, hi};
}

}  // namespace mc
