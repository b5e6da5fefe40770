// SpeedBooster: while it exists, pushes the car's body forward in its own frame every physics
// step (created by the trigger handler on entering a speed-boost volume, removed on leaving it).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Rigidbody;

class SpeedBooster final : public Component {
    MC_COMPONENT(SpeedBooster)
public:
    static constexpr float kPush = 50000;  // newtons along the car's forward axis
    Handle<Rigidbody> rb;

    MC_HANDLES(rb)
    void fixedUpdate() override;
};

}  // namespace mc
