// RaceContent: registers the circuit race's resources: the world "World/Race", the race cars
// "Race/Car1".."Race/Car4", the gear sprites "Race/Gears/0".."5" and the race materials.
#pragma once
#include <string>
#include <vector>

namespace mc {

void registerRaceContent();
const std::vector<std::string>& raceResourcePaths();

}  // namespace mc
