// NullRenderService: the renderer of headless runs. It draws nothing but walks and culls the
// scene like the GPU renderer does, so RenderStats (draw calls, triangles, frame time) read
// the same, and it clears the Draw2D list every frame. The scene graph is the render state.
#pragma once
#include <memory>
#include "platform/core/EngineService.h"

namespace mc {

class SceneCollector;

class NullRenderService final : public EngineService {
public:
    // Without countStats it only clears the Draw2D list (plain headless game runs, where nobody
    // reads the statistics and the scene walk would be wasted work).
    explicit NullRenderService(bool countStats = true);
    ~NullRenderService() override;
    const char* serviceName() const override { return "NullRenderService"; }
    int serviceOrder() const override { return 100; }
    void render() override;

private:
    std::unique_ptr<SceneCollector> scene_;
    bool countStats_ = true;
};

}  // namespace mc
