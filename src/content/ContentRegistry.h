// Registers every resource path, scene and launcher command of the game.
#pragma once

namespace mc {

void registerAllContent();

}  // namespace mc
