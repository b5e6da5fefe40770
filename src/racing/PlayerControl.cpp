// PlayerControl: walking over the ground.
#include "racing/PlayerControl.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxes.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"

namespace mc {

void PlayerControl::update() {
    const float dt = Time::deltaTime();
    const float pace = speed * (Input::getKey(Key::LeftShift) ? run : walk);
    Vec3 flatForward = transform().forward();
    // Dropping the vertical part and normalizing again keeps the pace the same however far the
    // view is tilted up or down.
    flatForward.y = 0;
    flatForward = flatForward.normalized();
    Vec3 flatRight = transform().right();
    flatRight.y = 0;
    flatRight = flatRight.normalized();
    Vec3 p = transform().position();
    p += flatForward * (InputAxes::get("Vertical") * pace * dt);
    p += flatRight * (InputAxes::get("Horizontal") * pace * dt);
    RaycastHit hit;
    // The ray starts 2 m ahead of the new position and 2 m above it, so rising ground is met
    // before the body reaches it. If nothing lies within 50 m below, the height stays as it was.
    const Vec3 probe = p + flatForward * 2.0f + Vec3{0, 2.0f, 0};
    if (Physics::raycast(probe, {0, -1, 0}, hit, 50.0f)) p.y += (hit.point.y + bodyHeight) - p.y;
    transform().setPosition(p);
}

}  // namespace mc
