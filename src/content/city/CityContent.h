// CityContent: registers every resource path of the world (world template, off-road zone,
// cash group, traffic spawner and cars, building atlases and materials, surfaces).
#pragma once
#include <vector>
#include <string>

namespace mc {

void registerCityContent();
// Every resource path registered by registerCityContent (tests check they all resolve).
std::vector<std::string> cityResourcePaths();

}  // namespace mc
