// The component types of challenge events, speed cameras, the market and the free-roam widgets
// that interface layouts attach by name.
#pragma once

namespace mc {

void registerEventComponents();

}  // namespace mc
