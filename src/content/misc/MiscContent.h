// Free-roam effects and markers under "Misc/": navigation arrow, speed booster, explosion,
// shattered point and anti boxes, crash smoke and shop map icons, plus their materials.
#pragma once
#include <string>
#include <vector>

namespace mc {

// Registers every path of miscResourcePaths() (cheap: content is built on first load).
void registerMiscContent();
// The paths registered by registerMiscContent(), for tools and tests.
const std::vector<std::string>& miscResourcePaths();

}  // namespace mc
