// SpeedBooster: while it exists, pushes the car's body forward in its own frame every physics
// step (created by the trigger handler on entering a speed-boost volume, removed on leaving it).
// The push is an acceleration, the same on a light and a heavy bike, and it stops adding speed
// at kTopSpeedShare of the bike's top speed: a strong burst, not twice the top speed.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Rigidbody;

class SpeedBooster final : public Component {
    MC_COMPONENT(SpeedBooster)
public:
    static constexpr float kAcceleration = 14;     // m/s² along the car's forward axis
    static constexpr float kTopSpeedShare = 1.3f;  // of the top speed, where the push ends
    Handle<Rigidbody> rb;
    float topSpeedKmh = 0;  // the bike's top speed (0: no limit)

    MC_HANDLES(rb)
    void fixedUpdate() override;
};

}  // namespace mc
