// Registers the garage module. Scenes go in with SceneManager::registerScene, layout components
// with UiLayout::registerComponent, launcher commands with LaunchRegistry::registerCommand.
#include "garage/GarageModule.h"
#include "garage/MainGarageScene.h"
#include <algorithm>
#include "platform/audio/AudioService.h"
#include "platform/core/LaunchRegistry.h"
#include "platform/store/Prefs.h"

namespace mc {

void registerGarageModule() {
    registerMainGarageScene();
    // The stored volume (a missing one is full) from the first frame of the run.
    LaunchRegistry::addStartupHook([] {
        AudioService::setMasterVolume(Prefs::hasKey("AudioVolume")
                                          ? std::clamp(Prefs::getFloat("AudioVolume"), 0.0f, 1.0f)
                                          : 1.0f);
    });
}

}  // namespace mc
