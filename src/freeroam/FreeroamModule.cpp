// Registers the free-roam module: its scene and layout components.
#include "freeroam/FreeroamModule.h"
#include "freeroam/FreeroamScene.h"
#include "freeroam/SceneOpenerButton.h"
#include "freeroam/ScoreOverlay.h"
#include "platform/ui/UiLayout.h"

namespace mc {

void registerFreeroamModule() {
    UiLayout::registerComponent<ScoreOverlay>("ScoreOverlay");
    UiLayout::registerComponent<SceneOpenerButton>("SceneOpenerButton");
    registerFreeroamScene();
}

}  // namespace mc
