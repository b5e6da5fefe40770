// GlContext: program builds, the stream buffers and the default sprite.
#include "platform/render/GlContext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "platform/render/GlHeaders.h"
#include "platform/render/GlShaderSources.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Builds the shader programs, vertex layouts and default sprite that the render passes share, and
// issues their draw calls. The constructor compiles the fullest mesh program of each shader kind;
// sceneProgram compiles narrower variants when a draw first asks for them and falls back to the
// full one. Dynamic geometry takes two routes: drawStream uploads and draws in one step, while
// upload2D fills a buffer that later draw2D calls read in ranges. Every draw issued here is
// counted through countDraw. Construction, drawing and destruction all need a current OpenGL
// context.
const char* const kSceneDefines[kShaderKinds] = {"", "#define UNLIT\n", "#define SELFILLUM\n",
                                                 "#define DAYNIGHT\n"};
// Program labels indexed by shader kind, so the order has to match kSceneDefines.
const char* const kSceneNames[kShaderKinds] = {"Standard", "Unlit", "SelfIllumin",
                                               "DayNightAtlas"};

}  // namespace

// Picks the first bucket that is large enough: 3 lights give bucket 3 (4 lights). Counts above 16
// get the last bucket, so the caller must not pass that program more than 16 lights.
int GlContext::lightBucket(int lights) {
    for (int b = 0; b < kLightBuckets; ++b)
        if (lights <= kBucketLights[b]) return b;
    return kLightBuckets - 1;
}

bool GlContext::buildScene(int kind, bool shadows, int bucket, bool matte) {
    auto p = std::make_unique<GlProgram>();
    std::string defines = kSceneDefines[kind];
    if (shadows) defines += "#define SHADOWS\n";
    if (matte) defines += "#define MATTE\n";
    // Kind 2 with shadows in bucket 3 yields the defines SELFILLUM, SHADOWS and LIGHTS 4.
    defines += "#define LIGHTS " + std::to_string(kBucketLights[bucket]) + "\n";
    if (!p->build(kSceneNames[kind], defines, shaders::kSceneVertex, shaders::kSceneFragment))
        return false;
    // Stored only after a successful build, so a failed variant leaves its slot null.
    scene_[kind][matte][shadows][bucket] = std::move(p);
    return true;
}

const GlProgram& GlContext::sceneProgram(int kind, bool shadows, int bucket, bool matte) {
    kind = std::clamp(kind, 0, kShaderKinds - 1);
    bucket = std::clamp(bucket, 0, kLightBuckets - 1);
    matte = matte && kind != kUnlit;  // nothing to leave out
    auto& slot = scene_[kind][matte][shadows][bucket];
    // Remembers a failed build so that it is not compiled again on every draw. The fallback
    // dereferences the full variant, which exists once ok() is true.
    bool& failed = sceneFailed_[kind][matte][shadows][bucket];
    if (!slot && !failed) failed = !buildScene(kind, shadows, bucket, matte);
    // A variant that did not build (logged) falls back to the full one.
    return failed ? *scene_[kind][0][1][kLightBuckets - 1] : *slot;
}

GlContext::GlContext() {
    using namespace shaders;
    ok_ = true;
    // The &= does not short-circuit, so a failure here does not stop the remaining programs from
    // being built.
    for (int i = 0; i < kShaderKinds; ++i) ok_ &= buildScene(i, true, kLightBuckets - 1, false);
    ok_ &= depth.build("Depth", "", kDepthVertex, kDepthFragment);
    ok_ &= sky.build("Sky", "", kSkyVertex, kSkyFragment);
    ok_ &= effect.build("Effect", "", kEffectVertex, kEffectFragment);
    ok_ &= projector.build("Projector", "", kSceneVertex, kProjectorFragment);
    ok_ &= blur.build("Blur", "", kSkyVertex, kBlurFragment);
    ok_ &= ao.build("AmbientOcclusion", "", kSkyVertex, kAoFragment);
    ok_ &= copy.build("Copy", "", kSkyVertex, kCopyFragment);
    ok_ &= overlay.build("Overlay", "", k2DVertex, k2DFragment);

    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    // The attribute pointers below are recorded in the bound vertex array together with the buffer
    // bound at that moment, so both binds must come first.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                          reinterpret_cast<void*>(offsetof(StreamVertex, pos)));
    // Locations match the mesh layout (0 position, 2 uv, 3 colour); location 1, the normal, has no
    // data here.
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                          reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(StreamVertex),
                          reinterpret_cast<void*>(offsetof(StreamVertex, col)));
    glGenVertexArrays(1, &vao2D_);
    glGenBuffers(1, &vbo2D_);
    glBindVertexArray(vao2D_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D_);
    // Eight floats per vertex: position at float 0, uv at 2, colour at 4.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);

    // Soft round sprite: alpha falls off smoothly from the centre.
    const int n = 64;
    softDot = std::make_shared<Texture>(n, n);
    softDot->repeat = false;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Samples pixel centres mapped to -1..1. Halfway out, d = 0.5 gives alpha 0.25; the
            // corners have d above 1 and stay fully transparent.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = d >= 1 ? 0 : (1 - d) * (1 - d);
            softDot->setPixel(x, y, Color(1, 1, 1, a));
        }
}

GlContext::~GlContext() {
    // The caches are emptied explicitly so their GPU objects go first, while the context is still
    // current.
    meshes.clear();
    textures.clear();
    if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
    if (streamVao_) glDeleteVertexArrays(1, &streamVao_);
    if (streamVbo_) glDeleteBuffers(1, &streamVbo_);
    if (vao2D_) glDeleteVertexArrays(1, &vao2D_);
    if (vbo2D_) glDeleteBuffers(1, &vbo2D_);
}

void GlContext::countDraw(int64_t triangles) {
    RenderStats& s = RenderStats::current();
    ++s.drawCalls;
    s.triangles += triangles;
}

void GlContext::drawStream(const StreamVertex* v, size_t n) {
    if (n == 0) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Orphan the buffer each time so the driver never waits for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * sizeof(StreamVertex)), v,
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(n));
    countDraw(static_cast<int64_t>(n / 3));
}

// n counts vertices, not floats. Each call replaces the whole buffer, so draw2D ranges refer to
// the latest upload only.
void GlContext::upload2D(const float* v, size_t n) {
    glBindVertexArray(vao2D_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2D_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(n * 8 * sizeof(float)), n ? v : nullptr,
                 GL_STREAM_DRAW);
}

void GlContext::draw2D(unsigned first, unsigned count) {
    if (count == 0) return;
    glBindVertexArray(vao2D_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    countDraw(count / 3);
}

// Needs no vertex buffer: the vertex shader derives the three corners from gl_VertexID, but the
// core profile still requires a bound vertex array.
void GlContext::drawFullscreen() {
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    countDraw(1);
}

// Draws from whichever vertex array the caller has bound. The offset is in bytes, so firstIndex
// 300 becomes 1200; widening before the multiplication keeps large offsets from wrapping.
void GlContext::drawElements(unsigned count, unsigned firstIndex) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(firstIndex) * 4));
    countDraw(count / 3);
}

}  // namespace mc
