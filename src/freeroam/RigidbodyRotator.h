// RigidbodyRotator: turns a rigid body by velocity x 0.7 degrees per second every physics step,
// as a physical move, so it pushes what it touches.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Rigidbody;

class RigidbodyRotator final : public Component {
    MC_COMPONENT(RigidbodyRotator)
public:
    Handle<Rigidbody> rb;
    Vec3 velocity{};  // degrees per second about each axis
    MC_HANDLES(rb)
    void fixedUpdate() override;
};

}  // namespace mc
