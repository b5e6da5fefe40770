// GlPostProcess: offscreen targets, screen-space ambient occlusion, separable blur and copy.
#include "platform/render/GlPostProcess.h"

#include <algorithm>
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/GlHeaders.h"
#include "platform/render/QualitySettings.h"

namespace mc {

namespace {

// Storage is allocated without pixels, so the contents are undefined until a pass has drawn into
// it. The minifying filter must be set because GL's default expects mipmaps, which are not created
// here. Clamping keeps blur samples near one border from wrapping round to the opposite one.
unsigned colorTexture(int w, int h) {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

}  // namespace

GlPostProcess::~GlPostProcess() { release(); }

// Works on a half-built or empty set, since zero names are skipped, and resetting each target
// makes a second call do nothing. The GL context must still be current, also when the destructor
// calls it.
void GlPostProcess::release() {
    for (Target* t : {&main_, &ping_, &pong_}) {
        if (t->fbo) glDeleteFramebuffers(1, &t->fbo);
        if (t->color) glDeleteTextures(1, &t->color);
        if (t->depth) glDeleteTextures(1, &t->depth);
        *t = Target{};
    }
    w_ = h_ = 0;
}

void GlPostProcess::ensure(int w, int h) {
    // The same size keeps the existing targets, so steady frames allocate nothing. Any change of
    // width or height rebuilds all three.
    if (w == w_ && h == h_ && main_.fbo) return;
    release();
    w_ = w;
    h_ = h;
    for (Target* t : {&main_, &ping_, &pong_}) {
        t->color = colorTexture(w, h);
        glGenFramebuffers(1, &t->fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t->color, 0);
    }
    // The main target keeps its depth as a texture for ambient occlusion.
    glGenTextures(1, &main_.depth);
    glBindTexture(GL_TEXTURE_2D, main_.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Nearest filtering returns stored depths as they are; a linear blend across an object's edge
    // would give a depth at which no surface lies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, main_.depth, 0);
}

void GlPostProcess::begin(int w, int h) {
    // Clamping to one pixel keeps a zero-sized view from asking for empty textures. Nothing is
    // cleared here, so the old picture stays until the caller clears it.
    ensure(std::max(1, w), std::max(1, h));
    glBindFramebuffer(GL_FRAMEBUFFER, main_.fbo);
    glViewport(0, 0, w_, h_);
}

// Needs begin() and the scene drawing first. src names the newest picture: it starts as the main
// colour and moves on after each pass, so with no effects the main colour goes straight to the
// copy. With occlusion and one blur iteration the path is main, ping, pong, ping, then dst.
void GlPostProcess::finish(const Camera& cam, const AmbientOcclusion* ao, const BlurEffect* blur,
                           unsigned dst, int x, int y, int w, int h) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE0);
    unsigned src = main_.color;
    Target* free[2] = {&ping_, &pong_};
    int which = 0;
    if (ao) {
        const GlProgram& p = gl_.ao;
        glBindFramebuffer(GL_FRAMEBUFFER, free[which]->fbo);
        glViewport(0, 0, w_, h_);
        p.use();
        p.set(Uniform::Texture0, 0);
        p.set(Uniform::Texture1, 1);
        // Radius in pixels of one metre at one metre distance, from the vertical field of view.
        float pxPerMetre = h_ / (2.0f * cam.tanHalfFieldOfView());
        // For example, 1000 rows and a half-angle tangent of 0.5 give 1000 pixels per metre, so a
        // radius of 0.3 is passed as 300.
        p.set(Uniform::AoParams, cam.nearClip, cam.farClip, ao->radius * pxPerMetre, ao->intensity);
        p.set(Uniform::Screen, static_cast<float>(w_), static_cast<float>(h_));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, main_.depth);
        // Unit 0 must be active again, because the colour binds here, in the blur and in the copy
        // rely on it.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, src);
        gl_.drawFullscreen();
        src = free[which]->color;
        which ^= 1;
    }
    if (blur) {
        const GlProgram& p = gl_.blur;
        p.use();
        p.set(Uniform::Texture0, 0);
        // Scaling by height keeps the blur equally wide on screen at any resolution: a blurSize of
        // 2 becomes 3 texels at 1080 rows.
        const float scale = blur->blurSize * (h_ / 720.0f);
        const int passes = std::clamp(blur->iterations, 1, 8);
        for (int i = 0; i < passes; ++i) {
            for (int axis = 0; axis < 2; ++axis) {
                // The target must differ from the source: alternate the two spare targets.
                Target* t = free[which];
                if (t->color == src) t = free[which ^= 1];
                glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
                glViewport(0, 0, w_, h_);
                // Each iteration steps wider than the last, so a scale of 3 gives 3, 6, 9 texels.
                // The division below turns texels into texture coordinates along one axis.
                float s = scale * (1.0f + i);
                p.set(Uniform::TexelStep, axis == 0 ? s / w_ : 0.0f, axis == 1 ? s / h_ : 0.0f);
                glBindTexture(GL_TEXTURE_2D, src);
                gl_.drawFullscreen();
                src = t->color;
                which ^= 1;
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, dst);
    // The rectangle may differ in size from the offscreen picture; linear filtering then does the
    // scaling.
    glViewport(x, y, w, h);
    gl_.copy.use();
    gl_.copy.set(Uniform::Texture0, 0);
    glBindTexture(GL_TEXTURE_2D, src);
    gl_.drawFullscreen();
    // Depth writes and testing come back on, but blending and culling stay off for the caller to
    // set.
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace mc
