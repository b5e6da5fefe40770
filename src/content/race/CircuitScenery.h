// CircuitScenery: what stands around the circuit: the pit lane and pit building behind the pit
// wall, the grandstand opposite, tyre stacks on the outside of corners, advertising boards and
// trees in the infield and around the outside. Drawn only (no colliders: the barriers keep the
// cars off it).
#pragma once

namespace mc {

class Node;
class CircuitRoute;
struct CircuitParams;

class CircuitScenery {
public:
    static void build(Node* root, const CircuitRoute& route, const CircuitParams& params);
};

}  // namespace mc
