// The "UiDemo" scene: generated sprites, the layout instance and its controller.
#include "platform/ui/UiDemoScene.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiDemoController.h"
#include "platform/ui/UiLayout.h"

namespace mc {

namespace {

// A white disc with a soft edge: its alpha shapes the hit area of the round button.
std::shared_ptr<Asset> makeCircle() {
    const int n = 64;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float a = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * n * 0.5f, 0.0f, 1.0f);
            t->setPixel(x, y, Color(1, 1, 1, a));
        }
    return t;
}

// A rounded panel with a darker rim, for 9-slicing with 12-pixel borders.
std::shared_ptr<Asset> makePanel() {
    const int n = 32, r = 10;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int cx = std::clamp(x, r, n - 1 - r), cy = std::clamp(y, r, n - 1 - r);
            float d = std::sqrt(float((x - cx) * (x - cx) + (y - cy) * (y - cy)));
            float a = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            float rim = d > r - 2.5f || x < 2 || y < 2 || x > n - 3 || y > n - 3 ? 0.7f : 1.0f;
            t->setPixel(x, y, Color(rim, rim, rim, a));
        }
    return t;
}

void buildScene() {
    auto tmpl = Resources::load<Template>("UiDemo/Layout");
    if (!tmpl || !tmpl->root()) return;  // the loader logged the reason
    instantiate(tmpl->root());
}

}  // namespace

void registerUiDemoScene() {
    UiLayout::registerComponent<UiDemoController>("UiDemoController");
    Resources::registerAsset("UiDemo/Circle", makeCircle);
    Resources::registerAsset("UiDemo/Panel", makePanel);
    UiLayout::registerFile("UiDemo/Layout", "ui-demo/UiDemo.json");
    SceneManager::registerScene("UiDemo", buildScene);
}

}  // namespace mc
