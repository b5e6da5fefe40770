// Creates the engine services (store, physics, audio, renderer, UI ...) for a run.
#pragma once

namespace mc {

struct LaunchOptions;

void installServices(const LaunchOptions& options);

}  // namespace mc
