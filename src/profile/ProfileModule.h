// The profile module's entry point: its scenes ("SceneLoader", the loading scene between the
// others). main calls it once, before the modules above it.
#pragma once

namespace mc {

void registerProfileModule();

}  // namespace mc
