// Registers the "SceneLoader" scene: one node carrying the SceneLoaderManager.
#include "profile/ProfileScenes.h"

#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "profile/SceneLoaderManager.h"

namespace mc {

void registerProfileScenes() {
    SceneManager::registerScene("SceneLoader", [] {
        Node::create("SceneLoaderManager")->addComponent<SceneLoaderManager>();
    });
}

}  // namespace mc
