// SphereCollider: a sphere around the collider's centre.
#pragma once
#include "platform/physics/Collider.h"

namespace mc {

class SphereCollider final : public Collider {
    MC_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

}  // namespace mc
