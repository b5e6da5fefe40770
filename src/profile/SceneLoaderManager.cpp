// SceneLoaderManager: the hop between scenes that re-reads the car configuration.
#include "profile/SceneLoaderManager.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ChannelService.h"
#include "profile/TheManager.h"

namespace mc {

void SceneLoaderManager::awake() {
    ChannelService::instance().send(ChannelService::kShowNative, "102");
}

void SceneLoaderManager::start() {
    // Shared car materials are pinned, so the paint applied in this run survives the unload.
    Resources::unloadUnused();
    TheManager::GetCurrentCarValues(true);
    std::string target = sceneNameToLoad;
    if (!SceneManager::isRegistered(target)) {
        Log::info("SceneLoader: no scene \"" + target + "\"; opening \"Freeroam\"");
        target = "Freeroam";
    }
    SceneManager::load(target);
}

void SceneLoaderManager::onDestroy() {
    ChannelService::instance().send(ChannelService::kShowNative, "144");
}

}  // namespace mc
