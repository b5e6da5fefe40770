// The racing module's entry point: the race scene, its components and its operations. main
// calls it once, after the profile, shell and controls modules.
#pragma once

namespace mc {

void registerRacingModule();

}  // namespace mc
