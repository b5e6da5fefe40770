// RigidbodyRotator: composes the step's rotation on the body's own frame.
#include "freeroam/RigidbodyRotator.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

void RigidbodyRotator::fixedUpdate() {
    Rigidbody* body = rb.get();
    if (!body) return;
    const Quat step = Quat::euler(velocity * (0.7f * Time::fixedDeltaTime()));
    body->moveRotation(body->rotation() * step);
}

}  // namespace mc
