// UiService: the widget runtime's place in the frame loop. In frameBegin it lays out the
// canvases, routes this frame's pointer events (capturing the fingers it takes) and the menu
// keys; in render it lays out again and draws every active canvas into Draw2D, before the
// renderer (serviceOrder 100) draws that list. Works headless (no window needed).
#pragma once
#include <functional>
#include "platform/core/EngineService.h"
#include "platform/ui/UiNavigator.h"
#include "platform/ui/UiPointerRouter.h"
#include "platform/ui/UiTree.h"

namespace mc {

class UiService final : public EngineService {
public:
    static constexpr int kServiceOrder = 50;

    UiService();
    ~UiService() override;
    // The installed service, or nullptr (tests and tools without UI).
    static UiService* instance();

    const char* serviceName() const override { return "ui"; }
    int serviceOrder() const override { return kServiceOrder; }
    void frameBegin() override;
    void render() override;
    void sceneUnloading() override;
    void shutdown() override;

    // The screen position of the last pointer event the UI saw.
    static Vec2 lastTouchPosition();
    // Back handlers (Esc / pad B); the newest runs first. Returns an id for removal.
    static int pushBackHandler(std::function<void()> fn);
    static void removeBackHandler(int id);

    UiTree& tree() { return tree_; }
    UiPointerRouter& pointers() { return router_; }
    UiNavigator& navigator() { return navigator_; }
    // Off: the canvases are laid out and take input but nothing is written to Draw2D.
    bool drawEnabled = true;

private:
    UiTree tree_;
    UiPointerRouter router_;
    UiNavigator navigator_;
};

}  // namespace mc
