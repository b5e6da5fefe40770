// ShellScenes: registers the shell's scenes — "StartScene", "MainScene", "LoadScene",
// "LoadHomeScene", "MainMenu" (the home path: a loading bar into "MainScene") and the two bonus
// scenes "FDScene" and "FDYScene".
#pragma once

namespace mc {

void registerShellScenes();

}  // namespace mc
