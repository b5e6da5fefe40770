// GlEffects: projector decals on receiving meshes, skid-mark strips, particle billboards and
// lens-flare glows for a camera pass. Backend-private.
#pragma once
#include <vector>
#include "platform/render/GlContext.h"

namespace mc {

class GlEffects {
public:
    explicit GlEffects(GlContext& gl) : gl_(gl) {}
    void drawProjectors(const SceneCollector& scene, const Camera& cam,
                        const SceneCollector::View& v);
    void drawSkidMarks(const SceneCollector& scene, const Camera& cam,
                       const SceneCollector::View& v);
    void drawParticles(const SceneCollector& scene, const Camera& cam,
                       const SceneCollector::View& v);
    void drawFlares(const SceneCollector& scene, const Camera& cam, const SceneCollector::View& v,
                    int viewportH);

private:
    void useEffect(const SceneCollector::View& v, const std::shared_ptr<Texture>& tex, Color tint);
    void billboard(Vec3 centre, Vec3 right, Vec3 up, float half, Color c);
    GlContext& gl_;
    std::vector<StreamVertex> verts_;
};

}  // namespace mc
