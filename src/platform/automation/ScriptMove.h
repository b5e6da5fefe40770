// The move step of automation scripts: places a node at another node's world position or at a
// point. A rigid body on the node is teleported with it and comes to rest (linear and angular
// velocity zeroed); the facing is kept. An optional speed (km/h) then sets the body's velocity
// along its forward axis.
#pragma once
#include <optional>
#include "platform/core/Vec.h"

namespace mc {

class Node;

class ScriptMove {
public:
    static void place(Node& target, Vec3 to, std::optional<double> speedKmh);
};

}  // namespace mc
