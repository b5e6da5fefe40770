// GlMeshCache: GPU copies of meshes, uploaded once per mesh revision and dropped when the mesh
// is gone. Backend-private.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

namespace mc {

class Mesh;

class GlMeshCache {
public:
    struct Gpu {
        unsigned vao = 0, vbo = 0, ibo = 0;
        unsigned revision = 0;
        struct Range {
            unsigned first = 0, count = 0;
        };
        std::vector<Range> submeshes;
        std::weak_ptr<Mesh> source;
    };

    ~GlMeshCache();
    // The uploaded mesh (re-uploaded when its revision changed), or nullptr for an empty mesh.
    const Gpu* get(const std::shared_ptr<Mesh>& mesh);
    // Frees GPU copies of meshes that no longer exist.
    void purge();
    void clear();

private:
    void upload(Gpu& g, const Mesh& m);
    std::unordered_map<const Mesh*, Gpu> entries_;
    std::vector<uint8_t> scratch_;
};

}  // namespace mc
