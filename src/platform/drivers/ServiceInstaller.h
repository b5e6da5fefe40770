// Creates the engine services (physics, audio, renderer, UI ...) for a run; the profile store's
// service is installed before them by the launcher.
#pragma once

namespace mc {

struct LaunchOptions;

void installServices(const LaunchOptions& options);

}  // namespace mc
