// GlSceneRenderer: the 3D part of a camera pass (clear and sky, opaque meshes, projector
// decals, transparent meshes, skid marks, particles, flares) and the sun's shadow map.
// Backend-private.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/core/Color.h"
#include "platform/render/GlEffects.h"
#include "platform/render/SceneCollector.h"

namespace mc {

class GlContext;
class GlProgram;

class GlSceneRenderer {
public:
    explicit GlSceneRenderer(GlContext& gl);
    ~GlSceneRenderer();

    // Once per frame: the sun's shadow map around the main camera (skipped when the graphics
    // level turns shadows off or there is no sun).
    void shadowPass(const SceneCollector& scene, const Camera* mainCamera);
    // Draws the camera's view into the bound framebuffer; the caller set the viewport.
    void drawView(const SceneCollector& scene, const Camera& cam, SceneCollector::View& v,
                  int viewportH);

private:
    // Clears for the camera; true when the sky is still to be drawn (after the opaque pass).
    bool clear(const Camera& cam);
    // The sky on every pixel the opaque pass left at the far plane.
    void drawSky(const SceneCollector::View& v, const SceneCollector& scene);
    void drawItems(const std::vector<DrawItem>& items, const SceneCollector::View& v,
                   bool transparent);
    void setPassUniforms(const GlProgram& p, const SceneCollector::View& v);
    void bindMaterial(const GlProgram& p, const Material* m);
    // The light uniforms of a draw lit by the pass's lights in mask (bit i: light i).
    void setLights(const GlProgram& p, uint32_t mask);
    void prepareLights(const SceneCollector& scene, const SceneCollector::View& v);

    GlContext& gl_;
    GlEffects effects_;
    unsigned shadowFbo_ = 0, shadowTex_ = 0;
    int shadowSize_ = 0;
    bool shadowOn_ = false;
    Mat4 shadowMat_;
    std::vector<DrawItem> casters_;
    // Per pass: sun and lights in shader form.
    Vec3 sunDir_{0, 1, 0};
    Color sunColor_ = Color::black();
    int lightCount_ = 0;
    uint32_t lightBits_ = 0;  // one bit per pass light
    float lightPos_[16 * 4] = {}, lightCol_[16 * 4] = {}, lightDir_[16 * 4] = {};
};

}  // namespace mc
