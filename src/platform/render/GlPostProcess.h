// GlPostProcess: the offscreen picture of a camera that has image effects or a reduced
// resolution, its ambient occlusion and blur passes, and the copy to the camera's target.
// Backend-private.
#pragma once

namespace mc {

class GlContext;
class Camera;
class BlurEffect;
class AmbientOcclusion;

class GlPostProcess {
public:
    explicit GlPostProcess(GlContext& gl) : gl_(gl) {}
    ~GlPostProcess();
    // Binds an offscreen colour + depth target of w x h (viewport set to it).
    void begin(int w, int h);
    // Runs the effects and draws the result into framebuffer dst at the given pixel rectangle.
    void finish(const Camera& cam, const AmbientOcclusion* ao, const BlurEffect* blur, unsigned dst,
                int x, int y, int w, int h);

private:
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
    };
    void ensure(int w, int h);
    void release();
    GlContext& gl_;
    Target main_, ping_, pong_;
    int w_ = 0, h_ = 0;
};

}  // namespace mc
