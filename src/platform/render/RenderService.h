// RenderService: the OpenGL renderer. Each frame it draws every enabled camera (by depth, into
// the window or its target texture, with image effects), then the Draw2D list on top, saves a
// requested screenshot and fills RenderStats. Created by the desktop driver once the GL context
// is current; F12 saves a screenshot into dataFolder()/screenshots.
#pragma once
#include <memory>
#include <string>
#include "platform/core/EngineService.h"

namespace mc {

class RenderService final : public EngineService {
public:
    // Null when the GL context cannot run the shaders (logged).
    static std::unique_ptr<RenderService> create();
    ~RenderService() override;

    const char* serviceName() const override { return "RenderService"; }
    int serviceOrder() const override { return 100; }
    void afterLateUpdate() override;
    void render() override;
    void shutdown() override;
    bool screenshot(const std::string& path) override;

private:
    RenderService();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace mc
