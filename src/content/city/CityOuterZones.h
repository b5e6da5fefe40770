// CityOuterZones: the port (quays, container stacks, cranes, sheds) and the airport (runway,
// taxiway, terminal, hangars, parked planes) zones, each a merged low-poly set with colliders.
#pragma once

namespace mc {

class Node;
struct CityParams;

class CityOuterZones {
public:
    static Node* buildPort(Node* world, const CityParams& p);
    static Node* buildAirport(Node* world, const CityParams& p);
};

}  // namespace mc
