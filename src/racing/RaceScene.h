// The "Race" scene: the circuit, the player's car and three computer-driven cars on the grid,
// the race cameras, the dolly camera, the race and finish menus and the race controller
// UiManager. registerRaceScene also registers the race's layout components.
#pragma once

namespace mc {

void registerRaceScene();

}  // namespace mc
