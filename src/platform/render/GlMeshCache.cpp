// GlMeshCache: interleaved vertex upload (position, normal, uv, RGBA8 colour) and 32-bit indices.
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlCacheEntries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include "platform/render/GlHeaders.h"
#include "platform/render/Mesh.h"

namespace mc {

namespace {

// Keeps one vertex array, vertex buffer and index buffer per mesh, keyed by the mesh's address. A
// lookup through get uploads when the entry is new, the address has been reused or the mesh
// revision has changed; otherwise it returns the existing buffers. upload packs the vertices into
// this struct and joins all submeshes into one index buffer with a range for each. Handles are
// plain numbers, so purge and clear must release them before erasing entries, with the context
// current.
struct GpuVertex {
    float pos[3];
    float nrm[3];
    float uv[2];
    uint8_t col[4];
};
// 12 + 12 + 8 + 4 bytes: padding would change the stride and waste memory.
static_assert(sizeof(GpuVertex) == 36);

// Clamps first so that out-of-range colours do not wrap; 0.5 becomes 128.
uint8_t byteOf(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void release(GlMeshCache::Gpu& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    g.vao = g.vbo = g.ibo = 0;
}

}  // namespace

GlMeshCache::~GlMeshCache() { clear(); }

// Returns null for a missing or empty mesh. The result belongs to the cache, so do not keep it
// across purge or clear.
const GlMeshCache::Gpu* GlMeshCache::get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->positions.empty()) return nullptr;
    Gpu& g = entries_[mesh.get()];
    // A dead weak pointer means another mesh now lives at this address: upload afresh.
    if (g.vao && (g.source.expired() || g.source.lock() != mesh)) g.revision = 0;
    if (!g.vao || g.revision != mesh->revision()) {
        g.source = mesh;
        upload(g, *mesh);
    }
    return &g;
}

void GlMeshCache::upload(Gpu& g, const Mesh& m) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The vertex array remembers this index buffer binding, so draws only need to bind the
        // array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, pos)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, nrm)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE maps bytes 0..255 back to 0..1 in the shader.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offsetof(GpuVertex, col)));
    } else {
        // Binding the array brings back its index buffer, but GL_ARRAY_BUFFER is not part of that
        // state and must be bound again.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const size_t n = m.positions.size();
    scratch_.resize(n * sizeof(GpuVertex));
    auto* v = reinterpret_cast<GpuVertex*>(scratch_.data());
    for (size_t i = 0; i < n; ++i) {
        const Vec3& p = m.positions[i];
        // Missing attributes get defaults, so shorter arrays are never read past their end.
        Vec3 nr = i < m.normals.size() ? m.normals[i] : Vec3::up();
        Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2{};
        Color c = i < m.colors.size() ? m.colors[i] : Color::white();
        v[i] = GpuVertex{{p.x, p.y, p.z},
                         {nr.x, nr.y, nr.z},
                         {uv.x, uv.y},
                         {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}};
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size()), scratch_.data(),
                 GL_STATIC_DRAW);

    size_t total = 0;
    // An upper bound for the reserve: 8 indices count as 6, since an incomplete triangle is
    // ignored.
    for (const auto& s : m.submeshes) total += s.size() - s.size() % 3;
    std::vector<uint32_t> indices;
    indices.reserve(total);
    g.submeshes.clear();
    for (const auto& s : m.submeshes) {
        Gpu::Range r{static_cast<unsigned>(indices.size()), 0};
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            // Indices out of range would read past the buffer: drop such triangles.
            if (s[i] >= n || s[i + 1] >= n || s[i + 2] >= n) continue;
            indices.insert(indices.end(), {s[i], s[i + 1], s[i + 2]});
        }
        r.count = static_cast<unsigned>(indices.size()) - r.first;
        // Added even when no triangle survived, so range numbers stay equal to submesh numbers.
        g.submeshes.push_back(r);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
    // Keeps later index buffer binds from altering this mesh's array.
    glBindVertexArray(0);
    g.revision = m.revision();
}

void GlMeshCache::purge() {
    purgeExpiredEntries(entries_, [](auto& e) { release(e); });
}

void GlMeshCache::clear() {
    for (auto& [k, g] : entries_) release(g);
    entries_.clear();
}

}  // namespace mc
