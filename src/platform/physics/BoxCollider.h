// BoxCollider: an oriented box of the given size around the collider's centre.
#pragma once
#include "platform/physics/Collider.h"

namespace mc {

class BoxCollider final : public Collider {
    MC_COMPONENT(BoxCollider)
public:
    Vec3 size{1, 1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

}  // namespace mc
