// SpeedBooster: the forward push of a speed-boost volume.
#include "freeroam/SpeedBooster.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void SpeedBooster::fixedUpdate() {
    if (Rigidbody* body = rb.get()) body->addRelativeForce({0, 0, kPush});
}

}  // namespace mc
