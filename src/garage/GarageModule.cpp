// Registers the garage module. Scenes go in with SceneManager::registerScene, layout components
// with UiLayout::registerComponent, launcher commands with LaunchRegistry::registerCommand.
#include "garage/GarageModule.h"

namespace mc {

void registerGarageModule() {}

}  // namespace mc
