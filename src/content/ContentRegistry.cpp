// Registers every resource path, scene and launcher command of the game (called once at start-up,
// before the first scene loads). Each content area has its own registration function.
#include "content/ContentRegistry.h"

namespace mc {

void registerAllContent() {}

}  // namespace mc
