// GarageRoom: the garage's 3D set: floor with the bike stand, walls, ceiling lights, work
// benches, tyre stacks and the roller door, plus the sun that lights it through the door.
#pragma once

namespace mc {

class Node;

class GarageRoom {
public:
    // Builds the room; returns the node the bikes stand on ("carPosition").
    static Node* build();
};

}  // namespace mc
