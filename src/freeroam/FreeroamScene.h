// The "Freeroam" scene: the city world, the sky, the world set-up and drive controller object,
// the HUD, pause screen and fader canvases, and the music.
#pragma once

namespace mc {

void registerFreeroamScene();

}  // namespace mc
