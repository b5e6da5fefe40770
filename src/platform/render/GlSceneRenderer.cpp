// GlSceneRenderer: shadow map, sky, material binding and the mesh passes of a camera.
#include "platform/render/GlSceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include "platform/core/Material.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"

namespace mc {

namespace {

constexpr float kShadowDistance = 70.0f;  // metres of shadowed ground in front of the camera
// The shadow map has a unit of its own, so material changes, which touch only the first two, leave
// it bound.
constexpr int kUnitMain = 0, kUnitNight = 1, kUnitShadow = 2;

// Upper 3x3 inverse transpose of a model matrix (normals under non-uniform scale).
void normalMatrix(const Mat4& m, float out[9]) {
    // Example: a scale of 2 along x alone gives det 2 and cofactors 1, 2, 2 on the diagonal, so
    // the result is 0.5, 1, 1. Normals shrink along the stretched axis, which keeps them
    // perpendicular to the surface.
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A flattened model has no inverse; a zero factor then yields a zero matrix instead of
    // infinities.
    float s = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
    // Inverse transpose = cofactor matrix / det, stored column-major.
    float cof[9] = {A,
                    B,
                    C,
                    -(b * i - c * h),
                    a * i - c * g,
                    -(a * h - b * g),
                    b * f - c * e,
                    -(a * f - c * d),
                    a * e - b * d};
    // cof rows are (row 0: A B C) ...; column-major of the inverse transpose: out[col*3+row].
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col) out[col * 3 + r] = cof[r * 3 + col] * s;
}

Color materialColor(const Material* m) {
    return m ? m->tint() : Color::white();
}
// The fallback covers both a missing material and a material that lacks the property.
float materialFloat(const Material* m, const char* name, float fallback) {
    return m && m->hasFloat(name) ? m->getFloat(name) : fallback;
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(GlContext& gl) : gl_(gl), effects_(gl) {}

GlSceneRenderer::~GlSceneRenderer() {
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTex_) glDeleteTextures(1, &shadowTex_);
}

// Renders depth as seen from the sun and leaves shadowMat_ and shadowOn_ for the later camera
// passes, so it must run before drawView. It leaves its own framebuffer and viewport bound; the
// caller has to bind the camera's target afterwards.
void GlSceneRenderer::shadowPass(const SceneCollector& scene, const Camera* cam) {
    // Cleared first so that each early return below leaves shadows off, and drawItems then picks
    // programs without them.
    shadowOn_ = false;
    const int size = QualitySettings::shadowMapSize();
    if (size <= 0 || !scene.sun || !scene.sun->shadows || !cam) return;
    // The texture and framebuffer are kept between frames and rebuilt only when the quality
    // setting changes the size.
    if (size != shadowSize_) {
        if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
        if (shadowTex_) glDeleteTextures(1, &shadowTex_);
        glGenTextures(1, &shadowTex_);
        glBindTexture(GL_TEXTURE_2D, shadowTex_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns the result of the depth test instead of the depth,
        // and linear filtering blends neighbouring results into softer edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
        // There is no colour attachment, so colour drawing and reading are switched off for this
        // framebuffer.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        shadowSize_ = size;
    }
    // A light-space box around the part of the view nearest the camera, snapped to whole
    // shadow texels so the edges do not crawl while driving.
    const Transform& ct = cam->transform();
    const float far = std::min(kShadowDistance, cam->farClip);
    // With far at 70 the radius is 40 and the centre lies 30 metres ahead, so along the view
    // direction the box runs from 10 metres behind the camera to 70 in front.
    const float radius = far * 0.5f + 5.0f;
    Vec3 centre = ct.position() + ct.forward() * (far * 0.5f - 5.0f);
    Quat lr = scene.sun->transform().rotation();
    // The view is built at the world origin with the sun's rotation only, so the texel grid used
    // below stays fixed in the world while the camera moves.
    Mat4 lightView0 = Camera::viewMatrixFor({0, 0, 0}, lr);
    Vec3 lc = lightView0.transformPoint(centre);
    const float texel = 2 * radius / size;
    // With radius 40 and size 2000 a texel is 0.04 metres, and an lc.x of 1.05 snaps down to 1.04.
    // Depth needs no snapping because it does not move the texel grid.
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    Mat4 lightView = lightView0;
    lightView.at(0, 3) -= lc.x;
    lightView.at(1, 3) -= lc.y;
    lightView.at(2, 3) -= lc.z;  // centre now at the light-space origin
    const float depthRange = 150.0f;
    // Depth reaches 150 metres to both sides of the centre, much further than the box is wide, so
    // tall or distant casters towards the sun are still drawn.
    Mat4 lightProj = Camera::orthoMatrix(radius, radius, -depthRange, depthRange);
    Mat4 lightVP = lightProj * lightView;

    // Casters are culled against the light's box and not the camera's view, since an object out of
    // sight can still throw a shadow into it.
    scene.casters(Frustum::fromMatrix(lightVP), casters_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces are drawn, so open or single-sided meshes cast shadows whichever way they face
    // the sun.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, so that lit surfaces do not shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 3.0f);
    gl_.depth.use();
    gl_.depth.set(Uniform::ViewProj, lightVP);
    const Mesh* bound = nullptr;
    const GlMeshCache::Gpu* gpu = nullptr;
    for (const DrawItem& it : casters_) {
        // Consecutive items with the same mesh share one lookup and one vertex array bind. A null
        // result is remembered too, so the rest of that run is skipped below.
        if (it.mesh != bound) {
            gpu = gl_.meshes.get(it.renderer->mesh);
            bound = it.mesh;
            if (gpu) glBindVertexArray(gpu->vao);
        }
        if (!gpu || it.submesh >= static_cast<int>(gpu->submeshes.size())) continue;
        gl_.depth.set(Uniform::Model, *it.model);
        const auto& r = gpu->submeshes[it.submesh];
        gl_.drawElements(r.count, r.first);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clip space to texture space.
    Mat4 bias;
    // Halving and adding a half maps -1 to 0 and 1 to 1 on each axis, so the depth can be compared
    // with the stored one as well.
    bias.at(0, 0) = bias.at(1, 1) = bias.at(2, 2) = 0.5f;
    bias.at(0, 3) = bias.at(1, 3) = bias.at(2, 3) = 0.5f;
    shadowMat_ = bias * lightVP;
    shadowOn_ = true;
}

void GlSceneRenderer::prepareLights(const SceneCollector& scene, const SceneCollector::View& v) {
    if (scene.sun) {
        // A light shines along its forward axis; the negated vector points from the surface to the
        // sun.
        sunDir_ = -scene.sun->transform().forward();
        sunColor_ = scene.sun->color * scene.sun->intensity;
    } else {
        sunDir_ = Vec3{0, 1, 0};
        sunColor_ = Color(0, 0, 0, 0);
    }
    lightCount_ = std::min<int>(16, static_cast<int>(v.lights.size()));
    // One bit per kept light: 3 lights give binary 111. The limit of 16 also keeps the shift
    // inside 32 bits.
    lightBits_ = (1u << lightCount_) - 1u;
    for (int i = 0; i < lightCount_; ++i) {
        const Light& l = *v.lights[i];
        Vec3 p = l.transform().position(), d = l.transform().forward();
        Color c = l.color * l.intensity;
        float* P = &lightPos_[i * 4];
        float* C = &lightCol_[i * 4];
        float* D = &lightDir_[i * 4];
        P[0] = p.x;
        P[1] = p.y;
        P[2] = p.z;
        // The lower limit keeps the range above zero for any later division by it.
        P[3] = std::max(0.01f, l.range);
        C[0] = c.r;
        C[1] = c.g;
        C[2] = c.b;
        C[3] = 1;
        D[0] = d.x;
        D[1] = d.y;
        D[2] = d.z;
        // A spot stores the cosine of half its cone angle, so 60 degrees becomes about 0.866.
        // Other lights store -2, which is below any cosine, so a comparison against it cannot put
        // a point outside the cone.
        D[3] = l.type == Light::Type::Spot
                   ? std::cos(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f * 3.14159265f / 180.0f)
                   : -2.0f;
    }
}

void GlSceneRenderer::setPassUniforms(const GlProgram& p, const SceneCollector::View& v) {
    // Uniform values stay with their program, so each program needs these once per camera pass.
    // The stamp lives on the program, hence the cast below. The program must be in use and
    // prepareLights must have run.
    if (p.passStamp == gl_.passStamp) return;
    const_cast<GlProgram&>(p).passStamp = gl_.passStamp;
    p.set(Uniform::ViewProj, v.viewProj);
    p.set(Uniform::Eye, v.eye);
    const Color& a = RenderSettings::ambientLight;
    p.set(Uniform::Ambient, Vec3{a.r, a.g, a.b});
    p.set(Uniform::SunDir, sunDir_);
    p.set(Uniform::SunColor, Vec3{sunColor_.r, sunColor_.g, sunColor_.b});
    p.set(Uniform::ShadowMat, shadowMat_);
    // Size of one shadow texel in texture coordinates; the test avoids dividing by zero before a
    // shadow map has been created.
    p.set(Uniform::ShadowTexel, shadowSize_ > 0 ? 1.0f / shadowSize_ : 0.0f,
          shadowSize_ > 0 ? 1.0f / shadowSize_ : 0.0f);
    p.set(Uniform::ShadowMap, kUnitShadow);
    p.set(Uniform::MainTex, kUnitMain);
    p.set(Uniform::NightTex, kUnitNight);
    p.set(Uniform::Fog, v.fogStart, v.fogEnd, RenderSettings::fog ? 1.0f : 0.0f, 0.0f);
    const Color& f = RenderSettings::fogColor;
    p.set(Uniform::FogColor, Vec3{f.r, f.g, f.b});
    p.set(Uniform::SkyTop,
          Vec3{RenderSettings::skyTop.r, RenderSettings::skyTop.g, RenderSettings::skyTop.b});
    p.set(Uniform::SkyHorizon, Vec3{RenderSettings::skyHorizon.r, RenderSettings::skyHorizon.g,
                                    RenderSettings::skyHorizon.b});
    p.set(Uniform::Exposure, RenderSettings::exposure);
}

void GlSceneRenderer::setLights(const GlProgram& p, uint32_t mask) {
    // The mask alone is not enough: bit 0 may mean another light in the next pass, so the stamp
    // has to match as well.
    if (p.lightStamp == gl_.passStamp && p.lightMask == mask) return;
    auto& w = const_cast<GlProgram&>(p);
    w.lightStamp = gl_.passStamp;
    w.lightMask = mask;
    // The draw's lights, packed in the pass's order (nearest first).
    float pos[16 * 4], col[16 * 4], dir[16 * 4];
    int n = 0;
    for (int i = 0; i < lightCount_; ++i) {
        // Selected lights are packed without gaps. Mask 101 in binary puts lights 0 and 2 into
        // slots 0 and 1, and n ends as 2.
        if (!((mask >> i) & 1u)) continue;
        std::copy_n(&lightPos_[i * 4], 4, &pos[n * 4]);
        std::copy_n(&lightCol_[i * 4], 4, &col[n * 4]);
        std::copy_n(&lightDir_[i * 4], 4, &dir[n * 4]);
        ++n;
    }
    p.set(Uniform::LightCount, n);
    p.setArray4(Uniform::LightPosRange, pos, n);
    p.setArray4(Uniform::LightColor, col, n);
    p.setArray4(Uniform::LightDirCos, dir, n);
}

// Sets each material value, using defaults where one is missing, because the program still holds
// the values of the previous material.
void GlSceneRenderer::bindMaterial(const GlProgram& p, const Material* m) {
    p.set(Uniform::Color, materialColor(m));
    p.set(Uniform::Glossiness, materialFloat(m, "_Glossiness", 0.3f));
    p.set(Uniform::Metallic, materialFloat(m, "_Metallic", 0.0f));
    p.set(Uniform::Intensity, materialFloat(m, "_Intensity", 1.0f));
    p.set(Uniform::Alpha, materialFloat(m, "_Alpha", 1.0f));
    p.set(Uniform::NightBlend, materialFloat(m, "_NightBlend", 0.0f));
    if (m && m->hasColor("_MainTex_ST")) {
        Color st = m->getColor("_MainTex_ST");
        p.set(Uniform::MainTexST, st.r, st.g, st.b, st.a);
    } else {
        // Scale 1 and offset 0, which leaves the texture coordinates unchanged.
        p.set(Uniform::MainTexST, 1, 1, 0, 0);
    }
    unsigned main = m ? gl_.textures.get(m->getTexture("_MainTex")) : 0;
    glActiveTexture(GL_TEXTURE0 + kUnitMain);
    // White is neutral when multiplied with the material colour, so an untextured material shows
    // its plain tint.
    glBindTexture(GL_TEXTURE_2D, main ? main : gl_.textures.white());
    // Programs without this sampler skip the lookup and the bind. Black is the fallback, so a
    // missing night texture adds no light.
    if (p.has(Uniform::NightTex)) {
        unsigned night = m ? gl_.textures.get(m->getTexture("_NightTex")) : 0;
        glActiveTexture(GL_TEXTURE0 + kUnitNight);
        glBindTexture(GL_TEXTURE_2D, night ? night : gl_.textures.black());
    }
    // Materials may ask for both faces ("_Cull" 0), e.g. flat signs and leaves.
    if (m && m->hasFloat("_Cull") && m->getFloat("_Cull") == 0)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
}

// Draws the items in the order given and remembers the last program, material and mesh, so a run
// of similar items changes little GL state. The caller sets depth and blend state; the last vertex
// array stays bound on return.
void GlSceneRenderer::drawItems(const std::vector<DrawItem>& items, const SceneCollector::View& v,
                                bool transparent) {
    const GlProgram* prog = nullptr;
    const Material* mat = nullptr;
    bool matBound = false;
    const Mesh* mesh = nullptr;
    const GlMeshCache::Gpu* gpu = nullptr;
    float nm[9];
    for (const DrawItem& it : items) {
        // Only the lights that reach the draw, and a program compiled for that many.
        const uint32_t lights =
            lightCount_ > 0 ? lightsReaching(v.lights, it.lo, it.hi) & lightBits_ : 0u;
        // The number of lights is part of the choice of program, so two neighbours with one
        // material can still use different programs. Mask 101 in binary counts as 2 lights before
        // lightBucket picks the variant.
        const GlProgram& p = gl_.sceneProgram(
            it.shaderKind, shadowOn_, GlContext::lightBucket(std::popcount(lights)), it.matte);
        if (&p != prog) {
            p.use();
            setPassUniforms(p, v);
            glActiveTexture(GL_TEXTURE0 + kUnitShadow);
            glBindTexture(GL_TEXTURE_2D, shadowOn_ ? shadowTex_ : 0);
            prog = &p;
            // Material uniforms belong to the program, so a switch must bind the material again
            // even when it is the same one.
            matBound = false;
        }
        // Runs for each item, because the set of lights can change while the program stays the
        // same.
        setLights(p, lights);
        // The flag is needed besides the pointer: a first item with a null material would
        // otherwise look already bound.
        if (!matBound || it.material != mat) {
            bindMaterial(p, it.material);
            mat = it.material;
            matBound = true;
            if (transparent) {
                // Additive transparent materials (glows) add light; the rest blend over.
                bool additive =
                    it.material && it.material->shader().find("Additive") != std::string::npos;
                glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            }
        }
        if (it.mesh != mesh) {
            gpu = gl_.meshes.get(it.renderer->mesh);
            mesh = it.mesh;
            if (gpu) glBindVertexArray(gpu->vao);
        }
        // Skips empty meshes and items whose submesh index lies beyond what was uploaded.
        if (!gpu || it.submesh >= static_cast<int>(gpu->submeshes.size())) continue;
        p.set(Uniform::Model, *it.model);
        normalMatrix(*it.model, nm);
        p.setMat3(Uniform::NormalMat, nm);
        p.set(Uniform::Tint, it.renderer->tint);
        p.set(Uniform::ReceiveShadow, it.renderer->receiveShadows ? 1.0f : 0.0f);
        const auto& r = gpu->submeshes[it.submesh];
        gl_.drawElements(r.count, r.first);
    }
}

// Returns true only when the sky still has to be drawn. In that case colour is left uncleared,
// since geometry and sky together cover each pixel.
bool GlSceneRenderer::clear(const Camera& cam) {
    // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    switch (cam.effectiveClear()) {
        case Camera::Clear::Nothing:
            return false;
        case Camera::Clear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            return false;
        case Camera::Clear::SolidColor:
            glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, cam.clearColor.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            return false;
        case Camera::Clear::Sky:
            break;
    }
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!RenderSettings::skyEnabled) {
        glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return false;
    }
    return true;
}

void GlSceneRenderer::drawSky(const SceneCollector::View& v, const SceneCollector& scene) {
    // Drawn after the opaque pass at the far plane (its triangle sits at depth 1), so only the
    // pixels no geometry covered run the sky's shader.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is also 1, so a strict less-than test would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const GlProgram& s = gl_.sky;
    s.use();
    s.set(Uniform::InvViewProj, v.viewProj.inverse());
    auto rgb = [](Color c) { return Vec3{c.r, c.g, c.b}; };
    s.set(Uniform::SkyTop, rgb(RenderSettings::skyTop));
    s.set(Uniform::SkyHorizon, rgb(RenderSettings::skyHorizon));
    s.set(Uniform::SkyGround, rgb(RenderSettings::skyGround));
    Vec3 sd = scene.sun ? -scene.sun->transform().forward() : Vec3{0, -1, 0};
    Color sc = scene.sun ? scene.sun->color * scene.sun->intensity : Color(0, 0, 0, 0);
    s.set(Uniform::SunDir, sd);
    s.set(Uniform::SunColor, Vec3{sc.r, sc.g, sc.b});
    s.set(Uniform::Exposure, RenderSettings::exposure);
    gl_.drawFullscreen();
    glDepthMask(GL_TRUE);
}

// The order matters: opaque items fill the depth buffer, projectors follow on top of them, the sky
// fills what is left, and blended things come last so that they mix with a finished background.
// The caller must have bound the target and set the viewport.
void GlSceneRenderer::drawView(const SceneCollector& scene, const Camera& cam,
                               SceneCollector::View& v, int viewportH) {
    // A new stamp makes the pass and light uniforms of each program stale, so it has to change
    // before anything is drawn.
    ++gl_.passStamp;
    prepareLights(scene, v);
    RenderStats& st = RenderStats::current();
    st.visibleRenderers += static_cast<int>(v.opaque.size() + v.transparent.size());
    st.culledRenderers += v.culled;
    // Keeps the highest count among the frame's views, while the renderer counts above add up.
    st.lights = std::max(st.lights, lightCount_);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    const bool sky = clear(cam);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawItems(v.opaque, v, false);

    effects_.drawProjectors(scene, cam, v);
    if (sky) {
        drawSky(v, scene);
        // drawSky switched culling off, so the state for the following passes is set again.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
    }

    glEnable(GL_BLEND);
    // Transparent surfaces are still hidden by nearer opaque ones, but do not write depth, so they
    // cannot cut out others drawn after them.
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawItems(v.transparent, v, true);
    effects_.drawSkidMarks(scene, cam, v);
    effects_.drawParticles(scene, cam, v);
    effects_.drawFlares(scene, cam, v, viewportH);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    // Unbinding keeps later buffer binds from altering the last mesh's vertex array.
    glBindVertexArray(0);
}

}  // namespace mc
