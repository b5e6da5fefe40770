// The "RenderTest" scene: lit and shadowed shapes on a textured ground, a blob-shadow and a
// glow projector, smoke particles, lamp lights with flares and an English/Chinese label.
// Used by the drawing test and the render benchmark.
#pragma once

namespace mc {

void registerRenderTestScene();
// Builds the scene's nodes into the current scene (what the registered builder runs).
void buildRenderTestScene();

}  // namespace mc
