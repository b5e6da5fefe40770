// ShellIcons: the shell panels' generated pictures — reward icons ("UI/Icons/Coin", "Brawn",
// "Bike", "Pack", "Lock") and the loading screens' backgrounds ("UI/Backgrounds/Load0".."2").
#pragma once

namespace mc {

void registerShellIcons();

}  // namespace mc
