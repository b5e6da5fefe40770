// Registers the profile module: the ranges of the profile's float keys and the "SceneLoader"
// scene, one node carrying the SceneLoaderManager.
#include "profile/ProfileModule.h"

#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "profile/ProfileKeyRanges.h"
#include "profile/SceneLoaderManager.h"

namespace mc {

void registerProfileModule() {
    registerProfileKeyRanges();
    SceneManager::registerScene("SceneLoader", [] {
        Node::create("SceneLoaderManager")->addComponent<SceneLoaderManager>();
    });
}

}  // namespace mc
