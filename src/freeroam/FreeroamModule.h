// The free-roam module's entry point: the "Freeroam" scene and the overlay components that
// panel layouts attach by name ("ScoreOverlay", "SceneOpenerButton"). main calls it once.
#pragma once

namespace mc {

void registerFreeroamModule();

}  // namespace mc
