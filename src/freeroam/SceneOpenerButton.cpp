// SceneOpenerButton: opens its scene through the scene loader when clicked.
#include "freeroam/SceneOpenerButton.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/SceneLoaderManager.h"

namespace mc {

void SceneOpenerButton::OpenScene() {
    if (sceneName.empty()) return;
    SceneLoaderManager::sceneNameToLoad = sceneName;
    Time::setTimeScale(1);
    SceneManager::load("SceneLoader");
}

void SceneOpenerButton::start() {
    // A button on the same node opens the scene when clicked (no layout binding needed).
    if (Button* b = node()->getComponent<Button>()) {
        Handle<SceneOpenerButton> self = this;
        b->addClickListener([self] {
            if (SceneOpenerButton* s = self.get()) s->OpenScene();
        });
    }
}

void SceneOpenerButton::declareOperations(Operations& ops) {
    ops.add("OpenScene", &SceneOpenerButton::OpenScene);
}

}  // namespace mc
