// SpringJoint: keeps the anchors between minDistance and maxDistance (of their initial distance
// when both are 0) with a spring and damper pulling them together.
#pragma once
#include "platform/physics/Joint.h"

namespace mc {

class SpringJoint final : public Joint {
    MC_COMPONENT(SpringJoint)
public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;

protected:
    Kind kind() const override { return Kind::Spring; }
};

}  // namespace mc
