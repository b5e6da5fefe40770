// The generated graphics of the driving controls, registered by resource path:
// "Controls/Round", "Controls/Pedal", "Controls/ArrowRight", "Controls/ArrowLeft",
// "Controls/Wheel" and "Controls/Lever" (white shapes, tinted by the widgets).
#pragma once

namespace mc {

void registerControlSprites();

}  // namespace mc
