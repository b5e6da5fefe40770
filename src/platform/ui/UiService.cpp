// UiService: frame hooks of the widget runtime.
#include "platform/ui/UiService.h"
#include "platform/input/Input.h"

namespace mc {

namespace {
UiService* gInstance = nullptr;
}  // namespace

UiService::UiService() { gInstance = this; }

UiService::~UiService() {
    if (gInstance == this) gInstance = nullptr;
}

UiService* UiService::instance() { return gInstance; }

void UiService::frameBegin() {
    tree_.update(false);
    bool pointerUsed = router_.process(Input::pointerEvents(), tree_);
    navigator_.process(tree_, pointerUsed);
}

void UiService::render() {
    // Without drawing, the walk of frameBegin already holds this frame's layout for hit tests.
    if (!drawEnabled) return;
    tree_.update(true);
    navigator_.drawFocus();
}

void UiService::sceneUnloading() {
    router_.reset();
    navigator_.setFocus(nullptr, false);
}

void UiService::shutdown() {
    router_.reset();
    navigator_.reset();
}

Vec2 UiService::lastTouchPosition() {
    return gInstance ? gInstance->router_.lastPosition() : Vec2{};
}

int UiService::pushBackHandler(std::function<void()> fn) {
    return gInstance ? gInstance->navigator_.pushBackHandler(std::move(fn)) : 0;
}

void UiService::removeBackHandler(int id) {
    if (gInstance) gInstance->navigator_.removeBackHandler(id);
}

}  // namespace mc
