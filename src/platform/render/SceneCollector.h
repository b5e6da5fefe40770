// SceneCollector: one walk over the active scene per frame gathering what can be drawn
// (renderers, lights, cameras, projectors, flares, particles, skid marks), then per camera the
// frustum-culled, sorted draw lists and its nearest lights. No GPU calls: the GL renderer and
// the null renderer (frame statistics headless) share it.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/core/Mat4.h"

namespace mc {

class Camera;
class Light;
class LensFlare;
class Material;
class Mesh;
class MeshRenderer;
class Node;
class ParticleSystem;
class Projector;
class SkidMarks;
struct Bounds;

struct Frustum {
    Vec4 planes[6];
    static Frustum fromMatrix(const Mat4& viewProj);
    bool intersects(Vec3 lo, Vec3 hi) const;
};

// World-space box of local bounds under a matrix.
void transformBounds(const Mat4& m, Vec3 lo, Vec3 hi, Vec3& outLo, Vec3& outHi);

// The lights (of the first 32) whose range reaches into the world box: bit i for lights[i]. A
// light adds nothing beyond its range, so a draw needs only these.
uint32_t lightsReaching(const std::vector<const Light*>& lights, Vec3 lo, Vec3 hi);

struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Mat4* model = nullptr;
    int submesh = 0;
    int shaderKind = 0;
    bool matte = false;  // isMatte(material)
    float distance = 0;
    Vec3 lo, hi;  // world bounds
};

enum ShaderKind { kStandard = 0, kUnlit = 1, kSelfIllumin = 2, kDayNight = 3, kShaderKinds = 4 };
int shaderKindOf(const Material* m);
// A dielectric material with a gloss of at most 0.1: its specular highlight (4% reflectance
// times gloss times the highlight's normalisation) stays below one 8-bit colour step, so the
// mesh program may leave it out.
bool isMatte(const Material* m);
bool isTransparent(const Material* m, const MeshRenderer& r);

class SceneCollector {
public:
    // Walks the scene; call once per frame before view().
    void gather();

    struct View {
        Mat4 view, proj, viewProj;
        Vec3 eye, forward;
        Frustum frustum;
        std::vector<DrawItem> opaque, transparent;
        std::vector<const Light*> lights;  // nearest spot/point lights first
        int culled = 0;
        // Fog range of this camera: the scene's, ending no farther than the far clip so the
        // edge of the drawn world always lies in full fog.
        float fogStart = 0, fogEnd = 0;
    };
    // Fills v for the camera (matrices, culling by mask and frustum, sorting, light choice).
    void view(const Camera& cam, View& v, int maxLights) const;
    // Casters inside a light's box (for the shadow pass).
    void casters(const Frustum& f, std::vector<DrawItem>& out) const;

    std::vector<Camera*> cameras;  // sorted by depth
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Light*> lights;
    std::vector<Projector*> projectors;
    std::vector<LensFlare*> flares;
    std::vector<ParticleSystem*> particles;
    std::vector<SkidMarks*> skidMarks;
    const Light* sun = nullptr;

private:
    void visit(const Node& n);
    struct Cached {
        const MeshRenderer* r;
        Vec3 lo, hi;
    };
    std::vector<Cached> bounds_;
};

}  // namespace mc
