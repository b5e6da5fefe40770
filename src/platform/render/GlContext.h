// GlContext: the GPU objects the render passes share (programs, mesh and texture caches, a
// streaming buffer for dynamic geometry, the default sprite texture) and the draw counters.
// Backend-private.
#pragma once
#include <memory>
#include <vector>
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlProgram.h"
#include "platform/render/GlTextureCache.h"
#include "platform/render/SceneCollector.h"

namespace mc {

class Texture;

// A vertex of dynamic geometry (particles, flares, skid strips, 2D): position, uv, colour.
struct StreamVertex {
    float pos[3];
    float uv[2];
    float col[4];
};

class GlContext {
public:
    GlContext();
    ~GlContext();
    bool ok() const { return ok_; }

    // Spot/point light counts the mesh programs are compiled for; a draw uses the smallest that
    // holds its lights.
    static constexpr int kLightBuckets = 6;
    static constexpr int kBucketLights[kLightBuckets] = {0, 1, 2, 4, 8, 16};
    static int lightBucket(int lights);
    // The mesh program of a shader kind with or without the shadow map, for up to
    // kBucketLights[bucket] lights; matte leaves the specular highlights out (see isMatte).
    // Built on first use; the full variant of each kind (shadows, 16 lights, highlights) is
    // built up front, so a context that cannot run it is not ok().
    const GlProgram& sceneProgram(int kind, bool shadows, int bucket, bool matte = false);

    GlProgram depth, sky, effect, projector, blur, ao, copy, overlay;
    GlMeshCache meshes;
    GlTextureCache textures;
    std::shared_ptr<Texture> softDot;  // round soft sprite for particles, flares and decals
    unsigned emptyVao = 0;             // for full-screen triangles from gl_VertexID

    // Uploads vertices to the stream buffer and draws them as triangles.
    void drawStream(const StreamVertex* v, size_t n);
    // 2D vertices (x, y, u, v, r, g, b, a): one upload per frame, then ranges of it.
    void upload2D(const float* interleaved, size_t n);
    void draw2D(unsigned first, unsigned count);
    void drawFullscreen();
    void drawElements(unsigned count, unsigned firstIndex);
    void countDraw(int64_t triangles);

    uint64_t passStamp = 0;  // bumped per camera pass so shared uniforms are set once

private:
    std::unique_ptr<GlProgram> scene_[kShaderKinds][2][2][kLightBuckets];  // kind, matte, shadows
    bool sceneFailed_[kShaderKinds][2][2][kLightBuckets] = {};
    bool buildScene(int kind, bool shadows, int bucket, bool matte);
    unsigned streamVao_ = 0, streamVbo_ = 0;
    unsigned vao2D_ = 0, vbo2D_ = 0;
    bool ok_ = false;
};

}  // namespace mc
