// NullRenderService: CPU-side culling and counting only.
#include "platform/render/NullRenderService.h"

#include <chrono>
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneCollector.h"

namespace mc {

// Measures what a frame would draw. With statistics on, render() opens a RenderStats frame,
// gathers the scene once, culls it for each camera that takes its turn, adds up the visible items
// and closes the frame with the CPU time spent. Both paths empty the Draw2D list.
NullRenderService::NullRenderService(bool countStats)
    : scene_(std::make_unique<SceneCollector>()), countStats_(countStats) {}
// Defined here because unique_ptr needs the complete SceneCollector to delete it, and the header
// only declares it.
NullRenderService::~NullRenderService() = default;

void NullRenderService::render() {
    if (!countStats_) {
        Draw2D::clear();
        return;
    }
    const auto t0 = std::chrono::steady_clock::now();
    RenderStats::beginFrame();
    RenderStats& st = RenderStats::current();
    st.frameTime = Time::unscaledDeltaTime();
    scene_->gather();
    SceneCollector::View v;
    for (Camera* cam : scene_->cameras) {
        if (!cam->takeRenderTurn()) continue;
        ++st.cameras;
        scene_->view(*cam, v, QualitySettings::pixelLightCount());
        st.visibleRenderers += static_cast<int>(v.opaque.size() + v.transparent.size());
        st.culledRenderers += v.culled;
        // Keeps the largest count of any one camera, not the sum: 3 and 5 lights give 5.
        st.lights = std::max(st.lights, static_cast<int>(v.lights.size()));
        for (const auto* list : {&v.opaque, &v.transparent})
            for (const DrawItem& it : *list) {
                ++st.drawCalls;
                st.triangles += static_cast<int64_t>(it.mesh->submeshes[it.submesh].size() / 3);
            }
    }
    // Must be read before the list is cleared.
    st.draw2DCommands = static_cast<int>(Draw2D::commands().size());
    Draw2D::clear();
    st.renderCpuMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
    RenderStats::endFrame();
}

}  // namespace mc
