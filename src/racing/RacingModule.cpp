// Registers the racing module. Scenes go in with SceneManager::registerScene, layout components
// with UiLayout::registerComponent, launcher commands with LaunchRegistry::registerCommand.
#include "racing/RacingModule.h"
#include "racing/RaceScene.h"

namespace mc {

void registerRacingModule() { registerRaceScene(); }

}  // namespace mc
