// SceneCollector: scene walk, frustum culling and draw-list sorting.
#include "platform/render/SceneCollector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkidMarks.h"

namespace mc {

// Turns the node tree into flat lists and then into sorted draw lists. gather() walks the active
// nodes, orders the cameras, picks the sun and caches a world box for each renderer with geometry.
// view() for a camera and casters() for a shadow frustum both read those boxes, so gather() has to
// run before them in the frame. The lists hold raw pointers to components, meshes and matrices and
// are valid only until the scene changes. Frustum planes are left unnormalised with their positive
// side inside, which suits intersects(), where only the sign matters.
Frustum Frustum::fromMatrix(const Mat4& m) {
    // Gribb-Hartmann: planes from the rows of the view-projection matrix (OpenGL clip space).
    auto row = [&](int r) { return Vec4(m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)); };
    Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Vec4 a, Vec4 b, float s) {
        return Vec4(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s);
    };
    Frustum f;
    f.planes[0] = add(r3, r0, 1);
    f.planes[1] = add(r3, r0, -1);
    f.planes[2] = add(r3, r1, 1);
    f.planes[3] = add(r3, r1, -1);
    f.planes[4] = add(r3, r2, 1);
    f.planes[5] = add(r3, r2, -1);
    return f;
}

// False means certainly outside. True can be wrong, because a large box near a corner of the
// frustum may pass all six planes without touching it, so the error is towards drawing too much. A
// box that just touches a plane counts as inside.
bool Frustum::intersects(Vec3 lo, Vec3 hi) const {
    for (const Vec4& p : planes) {
        // The box corner furthest along the plane normal.
        float x = p.x >= 0 ? hi.x : lo.x, y = p.y >= 0 ? hi.y : lo.y, z = p.z >= 0 ? hi.z : lo.z;
        if (p.x * x + p.y * y + p.z * z + p.w < 0) return false;
    }
    return true;
}

// The result is an axis-aligned box around the transformed one, often larger than the shape needs.
// A box with half extents of 1 turned 45 degrees about y gets 0.71 + 0.71 = 1.41 along x and keeps
// 1 along y. Without the absolute values, negative matrix entries would cancel others and shrink
// the box.
void transformBounds(const Mat4& m, Vec3 lo, Vec3 hi, Vec3& outLo, Vec3& outHi) {
    // Arvo: centre plus the absolute matrix times the half extent.
    Vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    Vec3 wc = m.transformPoint(c);
    Vec3 we;
    for (int r = 0; r < 3; ++r)
        we[r] =
            std::fabs(m.at(r, 0)) * e.x + std::fabs(m.at(r, 1)) * e.y + std::fabs(m.at(r, 2)) * e.z;
    outLo = wc - we;
    outHi = wc + we;
}

// Bit i stands for lights[i], so the mask is meaningful only with the same list in the same order.
// Lights past the 32nd have no bit and are left out.
uint32_t lightsReaching(const std::vector<const Light*>& lights, Vec3 lo, Vec3 hi) {
    uint32_t mask = 0;
    const size_t n = std::min<size_t>(lights.size(), 32);
    for (size_t i = 0; i < n; ++i) {
        const Vec3 p = lights[i]->transform().position();
        // Squared distance from the light to the nearest point of the box.
        float d2 = 0;
        for (int a = 0; a < 3; ++a) {
            const float d = p[a] < lo[a] ? lo[a] - p[a] : (p[a] > hi[a] ? p[a] - hi[a] : 0.0f);
            d2 += d * d;
        }
        const float r = lights[i]->range;
        // A light inside the box has distance 0. One at x = 5 beside a box that ends at x = 3 has
        // d2 = 4, so a range of 2 does not reach it: touching is not enough.
        if (d2 < r * r) mask |= 1u << i;
    }
    return mask;
}

// A missing material and a shader name that matches none of the tests both draw as standard.
int shaderKindOf(const Material* m) {
    if (!m) return kStandard;
    const std::string& s = m->shader();
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (s == "Unlit" || s.rfind("Unlit/", 0) == 0) return kUnlit;
    if (s == "SelfIllumin" || s.find("Self-Illumin") != std::string::npos) return kSelfIllumin;
    if (s == "DayNightAtlas") return kDayNight;
    return kStandard;
}

bool isMatte(const Material* m) {
    if (!m || !m->hasFloat("_Glossiness")) return false;  // the default gloss is 0.3
    const float metal = m->hasFloat("_Metallic") ? m->getFloat("_Metallic") : 0.0f;
    return m->getFloat("_Glossiness") <= 0.1f && metal <= 0.0f;
}

// The renderer's tint alone can decide this. Fading it below 0.999 moves the object to the
// transparent list in view() and also removes it from casters(), so its shadow goes.
bool isTransparent(const Material* m, const MeshRenderer& r) {
    return (m && m->renderQueue >= 3000) || r.tint.a < 0.999f;
}

// Does not check n itself: gather() and the recursion below test a node before they pass it in. An
// inactive node therefore hides its whole subtree.
void SceneCollector::visit(const Node& n) {
    for (const auto& up : n.components()) {
        Component* c = up.get();
        if (c->destroyRequested()) continue;
        // Render component types are final, so the type name identifies them exactly.
        const std::string_view t = c->typeName();
        // A disabled camera still draws once when asked to.
        if (!c->enabled() &&
            !(t == Camera::kTypeName && static_cast<Camera*>(c)->renderOncePending()))
            continue;
        if (t == MeshRenderer::kTypeName)
            renderers.push_back(static_cast<const MeshRenderer*>(c));
        else if (t == Light::kTypeName)
            lights.push_back(static_cast<const Light*>(c));
        else if (t == Camera::kTypeName)
            cameras.push_back(static_cast<Camera*>(c));
        else if (t == Projector::kTypeName)
            projectors.push_back(static_cast<Projector*>(c));
        else if (t == LensFlare::kTypeName)
            flares.push_back(static_cast<LensFlare*>(c));
        else if (t == ParticleSystem::kTypeName)
            particles.push_back(static_cast<ParticleSystem*>(c));
        else if (t == SkidMarks::kTypeName)
            skidMarks.push_back(static_cast<SkidMarks*>(c));
    }
    for (const Node* ch : n.children())
        if (ch->activeSelf() && !ch->destroyRequested()) visit(*ch);
}

void SceneCollector::gather() {
    cameras.clear();
    renderers.clear();
    lights.clear();
    projectors.clear();
    flares.clear();
    particles.clear();
    skidMarks.clear();
    for (const Node* r : Node::roots())
        if (r->activeSelf() && !r->destroyRequested()) visit(*r);
    // Stable, so cameras of equal depth keep their tree order and do not swap from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    sun = nullptr;
    // The chosen sun counts only while active and enabled. Otherwise the first directional light
    // in tree order takes over, and with none sun stays null.
    if (const Light* s = RenderSettings::sun.get(); s && s->isActiveAndEnabled()) sun = s;
    for (const Light* l : lights)
        if (!sun && l->type == Light::Type::Directional) sun = l;

    bounds_.clear();
    bounds_.reserve(renderers.size());
    for (const MeshRenderer* r : renderers) {
        // Renderers without geometry stay in renderers but get no box, so view() and casters() do
        // not see them.
        if (!r->mesh || r->mesh->positions.empty()) continue;
        Cached c{r, {}, {}};
        transformBounds(r->transform().localToWorld(), r->mesh->bounds().min, r->mesh->bounds().max,
                        c.lo, c.hi);
        bounds_.push_back(c);
    }
}

// Refills v completely, so one View can serve camera after camera and its vectors keep their
// storage.
void SceneCollector::view(const Camera& cam, View& v, int maxLights) const {
    v.view = cam.viewMatrix();
    v.proj = cam.projectionMatrix();
    v.viewProj = v.proj * v.view;
    v.eye = cam.transform().position();
    v.forward = cam.transform().forward();
    v.frustum = Frustum::fromMatrix(v.viewProj);
    v.opaque.clear();
    v.transparent.clear();
    v.lights.clear();
    v.culled = 0;
    // Fog is complete at the far plane at the latest, so objects are not cut off in clear air.
    // With fog from 80 to 400 and a far plane of 100, it ends at 100 and starts at min(80, 60) =
    // 60.
    v.fogEnd = std::min(RenderSettings::fogEndDistance, cam.farClip);
    v.fogStart = std::min(RenderSettings::fogStartDistance, v.fogEnd * 0.6f);
    for (const Cached& c : bounds_) {
        const MeshRenderer& r = *c.r;
        const int layer = r.node()->layer();
        // The range test keeps the shift defined; a layer outside 0 to 31 skips the mask and is
        // drawn. Masked renderers are not counted as culled.
        if (layer >= 0 && layer < 32 && !((cam.cullingMask >> layer) & 1u)) continue;
        if (!v.frustum.intersects(c.lo, c.hi)) {
            ++v.culled;
            continue;
        }
        float d = distance((c.lo + c.hi) * 0.5f, v.eye);
        // The item stores the address of the matrix and not a copy, so it has to be drawn before
        // the transform changes.
        const Mat4* model = &r.transform().localToWorld();
        const int subs = static_cast<int>(r.mesh->submeshes.size());
        for (int s = 0; s < subs; ++s) {
            if (r.mesh->submeshes[s].empty()) continue;
            // The last material serves the remaining submeshes: with 2 materials, submeshes 0 to 3
            // use 0, 1, 1, 1.
            const Material* m =
                r.materials.empty()
                    ? nullptr
                    : r.materials[std::min<size_t>(s, r.materials.size() - 1)].get();
            DrawItem it{&r, r.mesh.get(), m, model, s, shaderKindOf(m), isMatte(m), d, c.lo, c.hi};
            (isTransparent(m, r) ? v.transparent : v.opaque).push_back(it);
        }
    }
    // Opaque: near to far, so the depth test rejects hidden pixels before they are shaded (with a
    // software rasteriser shading is nearly the whole frame; a few hundred state changes are not).
    std::sort(v.opaque.begin(), v.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        // Submeshes of one renderer share a distance, so ties are common. Comparing pointers keeps
        // equal materials, then equal meshes, together.
        if (a.material != b.material) return a.material < b.material;
        return a.mesh < b.mesh;
    });
    // Transparent: by render queue, then far to near.
    std::sort(v.transparent.begin(), v.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        // An item without a material is here because of its tint, and takes the queue number where
        // isTransparent() begins.
        int qa = a.material ? a.material->renderQueue : 3000,
            qb = b.material ? b.material->renderQueue : 3000;
        if (qa != qb) return qa < qb;
        return a.distance > b.distance;
    });
    // Nearest lights whose range reaches into the view.
    for (const Light* l : lights) {
        if (l->type == Light::Type::Directional || l->intensity <= 0) continue;
        Vec3 p = l->transform().position();
        // Tests the cube around the light's sphere, so a light just outside the view may get in,
        // but one that reaches it is not lost.
        Vec3 r{l->range, l->range, l->range};
        if (!v.frustum.intersects(p - r, p + r)) continue;
        v.lights.push_back(l);
    }
    std::sort(v.lights.begin(), v.lights.end(), [&](const Light* a, const Light* b) {
        return (a->transform().position() - v.eye).sqrMagnitude() <
               (b->transform().position() - v.eye).sqrMagnitude();
    });
    // The list is sorted by now, so the farthest lights go: with a limit of 8, 11 lights lose the
    // last 3. A negative limit empties the list.
    if (static_cast<int>(v.lights.size()) > maxLights)
        v.lights.resize(static_cast<size_t>(std::max(0, maxLights)));
}

// Takes no camera, so no layer mask applies: an object hidden from a camera by its layer can still
// cast a shadow.
void SceneCollector::casters(const Frustum& f, std::vector<DrawItem>& out) const {
    out.clear();
    for (const Cached& c : bounds_) {
        const MeshRenderer& r = *c.r;
        if (!r.castShadows || !f.intersects(c.lo, c.hi)) continue;
        const Mat4* model = &r.transform().localToWorld();
        for (int s = 0; s < static_cast<int>(r.mesh->submeshes.size()); ++s) {
            if (r.mesh->submeshes[s].empty()) continue;
            const Material* m =
                r.materials.empty()
                    ? nullptr
                    : r.materials[std::min<size_t>(s, r.materials.size() - 1)].get();
            if (isTransparent(m, r)) continue;
            // Shader kind, matte flag and distance are placeholders here, so this list cannot be
            // sorted by distance.
            out.push_back(DrawItem{&r, r.mesh.get(), m, model, s, 0, false, 0, c.lo, c.hi});
        }
    }
    // Puts items that share a mesh next to each other; their order is otherwise arbitrary.
    std::sort(out.begin(), out.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.mesh < b.mesh; });
}

}  // namespace mc
