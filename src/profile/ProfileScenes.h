// Scenes owned by the profile module: "SceneLoader".
#pragma once

namespace mc {

void registerProfileScenes();

}  // namespace mc
