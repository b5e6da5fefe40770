// RenderStats: what the last frame drew (readable by code, benchmarks and the debug overlay).
// The GPU renderer and the null renderer both fill it.
#pragma once
#include <cstdint>

namespace mc {

struct RenderStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int cameras = 0;
    int lights = 0;
    int particles = 0;
    int draw2DCommands = 0;
    float frameTime = 0;    // real seconds since the previous frame
    float renderCpuMs = 0;  // time spent in the renderer this frame
    uint64_t frames = 0;

    static RenderStats& current() {
        static RenderStats s;
        return s;
    }
    static const RenderStats& last() { return last_(); }
    // The renderer calls these around a frame.
    static void beginFrame() {
        current() = RenderStats{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, last_().frames};
    }
    static void endFrame() {
        ++current().frames;
        last_() = current();
    }

private:
    static RenderStats& last_() {
        static RenderStats s;
        return s;
    }
};

}  // namespace mc
