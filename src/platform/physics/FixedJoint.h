// FixedJoint: holds the node's body rigidly to the connected body (or the world).
#pragma once
#include "platform/physics/Joint.h"

namespace mc {

class FixedJoint final : public Joint {
    MC_COMPONENT(FixedJoint)
protected:
    Kind kind() const override { return Kind::Fixed; }
};

}  // namespace mc
