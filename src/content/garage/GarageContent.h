// GarageContent: the garage's resources: the map templates "MapObjects/<id>" (assets/garage/
// maps.json), their pictures "MapTextures/<id>" drawn from the world layout, and the colour
// editor's sprites (hue strip, white and black fades).
#pragma once
#include <string>
#include <vector>

namespace mc {

void registerGarageContent();
std::vector<std::string> garageResourcePaths();

}  // namespace mc
