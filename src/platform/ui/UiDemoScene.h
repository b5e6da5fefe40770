// The "UiDemo" scene: every widget kind on one screen, built from assets/ui-demo/UiDemo.json,
// for trying the widget runtime by hand and in automation scripts.
#pragma once

namespace mc {

// Registers the scene, its generated sprites ("UiDemo/Circle", "UiDemo/Panel") and the
// UiDemoController component type for layouts.
void registerUiDemoScene();

}  // namespace mc
