// LoadHomeScene: home to the main menu.
#include "shell/LoadHomeScene.h"
#include "platform/core/SceneManager.h"

namespace mc {

void LoadHomeScene::arrive() { SceneManager::load("MainScene"); }

}  // namespace mc
