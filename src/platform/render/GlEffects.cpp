// GlEffects: decals, skid marks, particles and flares.
#include "platform/render/GlEffects.h"

#include <algorithm>
#include <cmath>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SkidMarks.h"

namespace mc {

namespace {

// Draws the blended extras of a camera pass: projected decals, skid strips, particles and lens
// glows, each filtered by the camera's layer mask. Projectors redraw the cached meshes of the
// receivers with their own program. The other three build triangles on the CPU in the shared
// verts_, set up the effect program through useEffect and hand the vertices to drawStream, so
// verts_ must be cleared before each batch. Only drawProjectors enables blending and turns depth
// writes off; the rest just choose a blend function. Each method that changes the blend function
// leaves ordinary alpha blending behind.
bool inMask(const Camera& cam, const Node* n) {
    int l = n->layer();
    return l < 0 || l >= 32 || ((cam.cullingMask >> l) & 1u);
}

// Prefers the texture named alt and falls back to _MainTex. The result can be null, and callers
// then substitute a default.
std::shared_ptr<Texture> textureOf(const Material* m, const char* alt) {
    if (!m) return nullptr;
    if (auto t = m->getTexture(alt)) return t;
    return m->getTexture("_MainTex");
}

// The named colour wins if the material has it, otherwise its general tint; without a material,
// white leaves the texture unchanged.
Color tintOf(const Material* m, const char* alt) {
    if (!m) return Color::white();
    return m->hasColor(alt) ? m->getColor(alt) : m->tint();
}

// Decides by shader name, case-sensitively: any name containing "Add" selects additive blending.
bool additive(const Material* m) {
    if (!m) return false;
    const std::string& s = m->shader();
    return s.find("Additive") != std::string::npos || s.find("Add") != std::string::npos;
}

}  // namespace

void GlEffects::useEffect(const SceneCollector::View& v, const std::shared_ptr<Texture>& tex,
                          Color tint) {
    const GlProgram& p = gl_.effect;
    p.use();
    p.set(Uniform::ViewProj, v.viewProj);
    p.set(Uniform::Eye, v.eye);
    p.set(Uniform::Color, tint);
    p.set(Uniform::MainTex, 0);
    p.set(Uniform::Fog, v.fogStart, v.fogEnd, RenderSettings::fog ? 1.0f : 0.0f, 0.0f);
    glActiveTexture(GL_TEXTURE0);
    // Two fallbacks: no texture at all means the soft dot, while a texture for which the cache
    // returns 0 is drawn as plain white.
    unsigned t = gl_.textures.get(tex ? tex : gl_.softDot);
    glBindTexture(GL_TEXTURE_2D, t ? t : gl_.textures.white());
}

// Appends two triangles to verts_ without clearing it. a, b, d and e are the bottom-left,
// top-left, top-right and bottom-right corners relative to r and u; half is half the edge length,
// so a particle of size 2 passes 1.
void GlEffects::billboard(Vec3 c, Vec3 r, Vec3 u, float half, Color col) {
    Vec3 a = c - r * half - u * half, b = c - r * half + u * half, d = c + r * half + u * half,
         e = c + r * half - u * half;
    const Vec3 p[6] = {a, b, d, a, d, e};
    const Vec2 t[6] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
    for (int i = 0; i < 6; ++i)
        verts_.push_back(
            StreamVertex{{p[i].x, p[i].y, p[i].z}, {t[i].x, t[i].y}, {col.r, col.g, col.b, col.a}});
}

void GlEffects::drawProjectors(const SceneCollector& scene, const Camera& cam,
                               const SceneCollector::View& v) {
    if (scene.projectors.empty()) return;
    const GlProgram& p = gl_.projector;
    p.use();
    p.set(Uniform::ViewProj, v.viewProj);
    p.set(Uniform::MainTex, 0);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // Receivers are drawn a second time over their own depth, so equal depth must pass. The
    // negative polygon offset also pulls the decal slightly forward to prevent flicker.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    glDisable(GL_CULL_FACE);
    for (const Projector* pr : scene.projectors) {
        if (!pr->material || !inMask(cam, pr->node())) continue;
        const Transform& t = pr->transform();
        Mat4 view = Camera::viewMatrixFor(t.position(), t.rotation());
        Mat4 proj =
            pr->orthographic
                ? Camera::orthoMatrix(pr->orthographicSize * pr->aspectRatio, pr->orthographicSize,
                                      pr->nearClipPlane, pr->farClipPlane)
                : Camera::perspectiveMatrix(pr->fieldOfView, pr->aspectRatio, pr->nearClipPlane,
                                            pr->farClipPlane);
        // Takes world positions into the projector's clip space. The shader receives it as
        // ProjMat, and the frustum cut from it culls receivers.
        Mat4 pvp = proj * view;
        Frustum pf = Frustum::fromMatrix(pvp);
        const Material* m = pr->material.get();
        const bool multiply = m->shader().find("Multiply") != std::string::npos ||
                              m->shader().find("Shadow") != std::string::npos;
        // Multiplying darkens: a decal value of 0.5 over 0.8 leaves 0.4, and white changes
        // nothing. In the additive case it is black that changes nothing.
        if (multiply)
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
        else
            glBlendFunc(GL_ONE, GL_ONE);
        p.set(Uniform::ProjMat, pvp);
        p.set(Uniform::ProjDir, t.forward());
        p.set(Uniform::ProjMultiply, multiply ? 1.0f : 0.0f);
        p.set(Uniform::Color, tintOf(m, "_Color"));
        glActiveTexture(GL_TEXTURE0);
        unsigned tex = gl_.textures.get(textureOf(m, "_ShadowTex"));
        glBindTexture(GL_TEXTURE_2D, tex ? tex : gl_.textures.get(gl_.softDot));
        // Receivers: visible opaque meshes inside the projector's volume, except ignored layers
        // and the object the projector hangs under (a car does not receive its own shadow).
        const Node* owner = pr->node()->parent();
        for (const DrawItem& it : v.opaque) {
            const Node* n = it.renderer->node();
            int layer = n->layer();
            // The range check keeps the shift valid; a layer outside 0..31 can never be ignored.
            if (layer >= 0 && layer < 32 && ((pr->ignoreLayers >> layer) & 1u)) continue;
            if (owner && (n == owner || n->isChildOf(owner))) continue;
            if (!pf.intersects(it.lo, it.hi)) continue;
            // Must come before the vertex array is bound, because a mesh upload inside get ends by
            // unbinding it.
            const GlMeshCache::Gpu* gpu = gl_.meshes.get(it.renderer->mesh);
            if (!gpu || it.submesh >= static_cast<int>(gpu->submeshes.size())) continue;
            glBindVertexArray(gpu->vao);
            p.set(Uniform::Model, *it.model);
            // The upper-left 3x3 of the model matrix, listed column by column.
            float nm[9] = {it.model->at(0, 0), it.model->at(1, 0), it.model->at(2, 0),
                           it.model->at(0, 1), it.model->at(1, 1), it.model->at(2, 1),
                           it.model->at(0, 2), it.model->at(1, 2), it.model->at(2, 2)};
            p.setMat3(Uniform::NormalMat, nm);
            const auto& r = gpu->submeshes[it.submesh];
            // One draw call per projector and receiver pair, so the cost grows with both.
            gl_.drawElements(r.count, r.first);
        }
    }
    // Offset and blend function are reset for the passes that follow; blending stays on, and depth
    // writes and face culling stay off.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlEffects::drawSkidMarks(const SceneCollector& scene, const Camera& cam,
                              const SceneCollector::View& v) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    for (SkidMarks* s : scene.skidMarks) {
        if (!inMask(cam, s->node())) continue;
        const Mesh& m = *s->mesh();
        if (m.positions.empty()) continue;
        verts_.clear();
        // drawStream takes no indices, so the triangles are expanded into a flat vertex list. Uvs
        // and colours are read with the position index and must be as long as positions. The
        // vertices count as world space, since the effect program gets no model matrix here.
        for (uint32_t i : m.submeshes[0]) {
            const Vec3& p = m.positions[i];
            const Vec2& t = m.uvs[i];
            const Color& c = m.colors[i];
            verts_.push_back(StreamVertex{{p.x, p.y, p.z}, {t.x, t.y}, {c.r, c.g, c.b, c.a}});
        }
        const Material* mat = s->material.get();
        useEffect(v, mat ? mat->getTexture("_MainTex") : nullptr,
                  mat ? tintOf(mat, "_Color") : Color::white());
        // useEffect has just bound the soft dot for a missing texture, which would fade the strip
        // into blobs; white lets the tint and vertex colours show evenly.
        if (!mat || !mat->getTexture("_MainTex"))
            glBindTexture(GL_TEXTURE_2D, gl_.textures.white());
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        gl_.drawStream(verts_.data(), verts_.size());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlEffects::drawParticles(const SceneCollector& scene, const Camera& cam,
                              const SceneCollector::View& v) {
    // The first two rows of the view matrix are the camera's right and up axes in world space,
    // which makes every billboard face the view.
    Vec3 right{v.view.at(0, 0), v.view.at(0, 1), v.view.at(0, 2)};
    Vec3 up{v.view.at(1, 0), v.view.at(1, 1), v.view.at(1, 2)};
    for (ParticleSystem* ps : scene.particles) {
        if (ps->particleCount() == 0 || !inMask(cam, ps->node())) continue;
        RenderStats::current().particles += ps->particleCount();
        const Mat4& world = ps->transform().localToWorld();
        verts_.clear();
        for (const auto& pt : ps->particles()) {
            // Local particles follow their emitter through its matrix. Only the centre is
            // transformed, so the emitter's scale does not alter the billboard size.
            Vec3 c = ps->worldSpace ? pt.pos : world.transformPoint(pt.pos);
            billboard(c, right, up, pt.size * 0.5f, pt.color);
        }
        const Material* m = ps->material.get();
        useEffect(v, textureOf(m, "_MainTex"), tintOf(m, "_TintColor"));
        glBlendFunc(GL_SRC_ALPHA, additive(m) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        // One upload and one draw per system, with particles in stored order; nothing here sorts
        // them by depth.
        gl_.drawStream(verts_.data(), verts_.size());
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlEffects::drawFlares(const SceneCollector& scene, const Camera& cam,
                           const SceneCollector::View& v, int viewportH) {
    if (scene.flares.empty()) return;
    Vec3 right{v.view.at(0, 0), v.view.at(0, 1), v.view.at(0, 2)};
    Vec3 up{v.view.at(1, 0), v.view.at(1, 1), v.view.at(1, 2)};
    verts_.clear();
    const float tanHalf = cam.tanHalfFieldOfView();
    for (const LensFlare* f : scene.flares) {
        if (f->brightness <= 0 || !inMask(cam, f->node())) continue;
        Vec3 p = f->transform().position();
        Vec3 toEye = v.eye - p;
        float d = toEye.magnitude();
        // Measures depth along the view direction, not distance, and so drops lamps behind the
        // camera or nearer than the near plane.
        if (dot(p - v.eye, v.forward) <= cam.nearClip) continue;
        // A glow of constant screen size (a tenth of the view height per unit brightness),
        // pulled a little towards the eye so the lamp's own geometry does not hide it.
        float worldPerPixel = cam.orthographic ? 2 * cam.orthographicSize / std::max(1, viewportH)
                                               : 2 * d * tanHalf / std::max(1, viewportH);
        // With height 1000, distance 10, tanHalf 0.5 and brightness 1, a pixel covers 0.01 units
        // and half is 0.5, making the glow 100 pixels wide.
        float half = 0.05f * viewportH * f->brightness * worldPerPixel;
        // The shift is capped at half the distance so it cannot pass the eye: 0.5 at distance 10,
        // but 0.3 at 0.6.
        Vec3 c = p + toEye.normalized() * std::min(0.5f, d * 0.5f);
        billboard(c, right, up, half, f->color);
    }
    if (verts_.empty()) return;
    // All flares share one draw; their colours are in the vertices, hence the white tint.
    useEffect(v, gl_.softDot, Color::white());
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    gl_.drawStream(verts_.data(), verts_.size());
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace mc
