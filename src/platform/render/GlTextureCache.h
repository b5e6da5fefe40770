// GlTextureCache: GPU copies of textures (uploaded per revision) and the GL colour textures of
// render targets, which cameras draw into instead. Backend-private.
#pragma once
#include <memory>
#include <unordered_map>

namespace mc {

class Texture;

class GlTextureCache {
public:
    ~GlTextureCache();
    // GL texture name for the texture; 0 when it is null or empty.
    unsigned get(const std::shared_ptr<Texture>& tex);
    // The framebuffer of a render-target texture (created at its size), with a depth buffer.
    unsigned framebuffer(const std::shared_ptr<Texture>& tex);
    unsigned white();
    unsigned black();
    void purge();
    void clear();

private:
    struct Entry {
        unsigned tex = 0, fbo = 0, depth = 0;
        unsigned revision = 0;
        int w = 0, h = 0;
        bool target = false;
        std::weak_ptr<Texture> source;
    };
    Entry& entry(const std::shared_ptr<Texture>& tex);
    void release(Entry& e);
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0, black_ = 0;
};

}  // namespace mc
