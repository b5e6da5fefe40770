// RenderService: per-frame orchestration of the GL passes (shadow, cameras, effects, overlay),
// screenshots and statistics.
#include "platform/render/RenderService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/GlOverlay.h"
#include "platform/render/GlPostProcess.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/ScreenshotWriter.h"
#include "platform/render/Texture.h"

namespace mc {

// Runs one frame of drawing in a fixed order: gather the scene, fill the shadow map, clear the
// window, draw the cameras, lay the overlay on top, read back requested screenshots and publish
// the statistics. The working state sits in one Impl. Its gl member comes first because the scene,
// post and overlay members are built from a reference to it and must be destroyed before it. A
// screenshot request only queues a path, which the next render() serves. Once shutdown() has
// dropped the Impl, render() returns at once and screenshot() returns false.
struct RenderService::Impl {
    GlContext gl;
    GlSceneRenderer scene{gl};
    GlPostProcess post{gl};
    GlOverlay overlay{gl};
    SceneCollector collector;
    SceneCollector::View view;
    std::vector<std::string> pendingShots;
    std::vector<uint8_t> readback;
    uint64_t frames = 0;
};

RenderService::RenderService() : impl_(std::make_unique<Impl>()) {}
RenderService::~RenderService() = default;

std::unique_ptr<RenderService> RenderService::create() {
    std::unique_ptr<RenderService> r(new RenderService());
    if (!r->impl_->gl.ok()) {
        Log::info("Render: the OpenGL context cannot run the renderer's shaders");
        return nullptr;
    }
    // glGetString gives null on an error, and appending a null pointer to a std::string is
    // undefined, hence the question marks.
    const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* rn = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::info(std::string("Render: OpenGL ") + (v ? v : "?") + " on " + (rn ? rn : "?"));
    return r;
}

bool RenderService::screenshot(const std::string& path) {
    if (path.empty() || !impl_) return false;
    impl_->pendingShots.push_back(path);
    return true;
}

void RenderService::afterLateUpdate() {
    if (Input::getKeyDown(Key::F12)) screenshot(ScreenshotWriter::defaultPath());
}

void RenderService::render() {
    if (!impl_) return;
    Impl& m = *impl_;
    const auto t0 = std::chrono::steady_clock::now();
    RenderStats::beginFrame();
    RenderStats& st = RenderStats::current();
    st.frameTime = Time::unscaledDeltaTime();
    // At least 1, so a window of zero size still gives a usable viewport and a readback buffer
    // that is not empty.
    const int sw = std::max(1, Application::screenWidth()),
              sh = std::max(1, Application::screenHeight());

    // Must come first: the shadow pass and the per-camera views both work from the lists gathered
    // here.
    m.collector.gather();
    m.scene.shadowPass(m.collector, Camera::main());

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, sw, sh);
    // glClear obeys the scissor box and the depth mask, so both are reset first. With depth writes
    // left off, old depth values would survive the clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (Camera* cam : m.collector.cameras) {
        if (!cam->takeRenderTurn()) continue;
        ++st.cameras;
        unsigned fbo = 0;
        int targetH = sh;
        // A target texture without a width counts as no target, and the camera then draws into the
        // window.
        const bool toTexture = cam->targetTexture && cam->targetTexture->width() > 0;
        if (toTexture) {
            cam->targetTexture->renderTarget = true;
            fbo = m.gl.textures.framebuffer(cam->targetTexture);
            targetH = cam->targetTexture->height();
        }
        const Rect pr = cam->pixelRect();
        const int x = static_cast<int>(std::lround(pr.x)),
                  w = std::max(1, static_cast<int>(std::lround(pr.w)));
        const int h = std::max(1, static_cast<int>(std::lround(pr.h)));
        // With targetH 720, a rectangle at y 0 with height 180 gives 720 - 0 - 180 = 540, the top
        // quarter of the window.
        const int y =
            targetH - static_cast<int>(std::lround(pr.y)) - h;  // GL viewports start bottom-left

        const BlurEffect* blur = cam->node()->getComponent<BlurEffect>();
        if (blur && !blur->enabled()) blur = nullptr;
        const AmbientOcclusion* ao = cam->node()->getComponent<AmbientOcclusion>();
        // An effect that will not run becomes null, so the offscreen choice below and finish()
        // need to look only at the pointer.
        if (ao && (!ao->enabled() || !QualitySettings::ambientOcclusion())) ao = nullptr;
        // Only window cameras are scaled by the graphics level; a target texture keeps its full
        // resolution.
        const float scale = toTexture ? 1.0f : QualitySettings::resolutionScale();
        const bool offscreen = blur || ao || scale < 0.999f;

        m.collector.view(*cam, m.view, QualitySettings::pixelLightCount());
        if (offscreen) {
            // At the medium level a 1280 by 720 view is drawn at 1024 by 576. finish() then gets
            // the unscaled rectangle and the real framebuffer.
            const int ow = std::max(1, static_cast<int>(std::lround(w * scale))),
                      oh = std::max(1, static_cast<int>(std::lround(h * scale)));
            m.post.begin(ow, oh);
            m.scene.drawView(m.collector, *cam, m.view, oh);
            glDisable(GL_SCISSOR_TEST);
            m.post.finish(*cam, ao, blur, fbo, x, y, w, h);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, fbo);
            glViewport(x, y, w, h);
            // The scissor keeps a viewport camera's clear inside its rectangle.
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
            m.scene.drawView(m.collector, *cam, m.view, h);
            glDisable(GL_SCISSOR_TEST);
        }
    }

    m.overlay.draw(sw, sh);

    if (!m.pendingShots.empty()) {
        // Read after the overlay, so the picture includes it. The cast comes first so that the
        // product is computed in size_t and not in int.
        m.readback.resize(static_cast<size_t>(sw) * sh * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, sw, sh, GL_RGBA, GL_UNSIGNED_BYTE, m.readback.data());
        // The window has no alpha worth keeping.
        for (size_t i = 3; i < m.readback.size(); i += 4) m.readback[i] = 255;
        for (const std::string& p : m.pendingShots)
            ScreenshotWriter::writePng(p, sw, sh, m.readback, true);
        m.pendingShots.clear();
    }

    Draw2D::clear();
    // Every 300th frame, about five seconds at 60 frames per second.
    if (++m.frames % 300 == 0) {
        m.gl.meshes.purge();
        m.gl.textures.purge();
    }
    st.renderCpuMs =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count();
    RenderStats::endFrame();
}

void RenderService::shutdown() {
    // GPU objects go while the context is still current (the driver destroys it after this).
    impl_.reset();
}

}  // namespace mc
