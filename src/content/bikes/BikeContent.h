// Bike content: registers every bike resource path (bike templates, simple parts objects,
// spoilers and hoods, rims and tyres, vinyls, shared and brake-light materials, the camera rig
// and the "Misc/" pieces) and the "BikeLineup" scene. Content is made on first load.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace mc {

class Node;
struct BikeSpec;

void registerBikeContent();
// Ids of every bike model ("010", "020" ...), sorted.
std::vector<std::string> bikeIds();
// Adds components of game code to the root of every bike template made afterwards (the
// template root is where the bike's trigger handler belongs). Register before first use.
void addBikeRootDecorator(std::function<void(Node& root, const BikeSpec& spec)> decorator);

}  // namespace mc
