// The garage module's entry point: the garage scene, its panels' layout components and its
// operations. main calls it once, after the profile, shell and controls modules.
#pragma once

namespace mc {

void registerGarageModule();

}  // namespace mc
