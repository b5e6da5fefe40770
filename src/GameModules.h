// The game modules' entry points in layer order (each module registers its components, scenes,
// operations and commands in its own). main passes this to the launcher; tests and benchmarks
// that need the whole game call it the same way.
#pragma once
#include "content/ContentModule.h"
#include "controls/ControlsModule.h"
#include "freeroam/FreeroamModule.h"
#include "garage/GarageModule.h"
#include "profile/ProfileModule.h"
#include "racing/RacingModule.h"
#include "shell/ShellModule.h"

namespace mc {

inline void registerGameModules() {
    registerProfileModule();
    registerShellModule();
    registerControlsModule();
    registerGarageModule();
    registerFreeroamModule();
    registerRacingModule();
    registerContentModule();
}

}  // namespace mc
