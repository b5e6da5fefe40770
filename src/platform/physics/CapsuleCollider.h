// CapsuleCollider: a capsule of total height `height` along local axis `direction` (0 x, 1 y, 2 z).
#pragma once
#include "platform/physics/Collider.h"

namespace mc {

class CapsuleCollider final : public Collider {
    MC_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace mc
