// Camera_Flyby: pointer look and axis movement.
#include "racing/Camera_Flyby.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxes.h"

namespace mc {

// Takes the angles from the current rotation, so the first update doesn't snap the view to zero.
void Camera_Flyby::start() {
    const Vec3 e = transform().eulerAngles();
    rotationX = e.y;
    // A pitch above 180 is a wrapped upward tilt: 350 becomes 10 up, while 20 becomes -20, down.
    rotationY = e.x > 180 ? 360 - e.x : -e.x;
}

void Camera_Flyby::update() {
    const float dt = Time::deltaTime();
    // The pointer's movement, with or without a button held (axis units, up positive).
    rotationX += Input::axis(InputAxis::MouseX) * cameraSensitivity * dt;
    rotationY += Input::axis(InputAxis::MouseY) * cameraSensitivity * dt;
    rotationY = std::clamp(rotationY, -90.0f, 90.0f);
    // Set before the move, so forward and right below already follow this frame's look. The pitch
    // is negated back to the rotation's own sense.
    transform().setRotation(Quat::euler(-rotationY, rotationX, 0));
    float factor = 1;
    if (Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift)) factor = fastMoveFactor;
    else if (Input::getKey(Key::LeftCtrl) || Input::getKey(Key::RightCtrl)) factor = slowMoveFactor;
    const float move = normalMoveSpeed * factor * dt;
    Vec3 p = transform().position();
    p += transform().forward() * (InputAxes::get("Vertical") * move);
    p += transform().right() * (InputAxes::get("Horizontal") * move);
    // Climbing follows the world's vertical whatever the pitch, and Shift or Ctrl doesn't scale
    // it.
    if (Input::getKey(Key::E)) p.y += climbSpeed * dt;
    if (Input::getKey(Key::Q)) p.y -= climbSpeed * dt;
    transform().setPosition(p);
}

}  // namespace mc
