// Registers every generated sound under its resource path ("Sounds/...", "Audios/...") and the
// two looping sound objects "Misc/OffroadSound" and "Misc/GravitySound". Sounds are synthesised
// on the first load of their path and cached.
#pragma once
#include <string>
#include <vector>

namespace mc {

void registerSoundContent();

// Every clip path registerSoundContent registers, in registration order (tools and tests).
const std::vector<std::string>& soundClipPaths();

}  // namespace mc
