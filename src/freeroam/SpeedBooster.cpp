// SpeedBooster: the forward push of a speed-boost volume.
#include "freeroam/SpeedBooster.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void SpeedBooster::fixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body) return;
    const float kmh = body->velocity().magnitude() * 3.6f;
    if (topSpeedKmh > 0 && kmh >= topSpeedKmh * kTopSpeedShare) return;
    body->addRelativeForce({0, 0, kAcceleration * body->mass()});
}

}  // namespace mc
