// CFMMouseOrbit: drag orbit with easing and a clamped pitch.
#include "controls/CFMMouseOrbit.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/core/Operations.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

namespace mc {

namespace {

// Spherical interpolation of two position vectors: the direction turns along the great circle
// and the length moves linearly.
Vec3 slerpVectors(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-6f || lb < 1e-6f) return lerp(a, b, t);
    const Vec3 da = a * (1 / la), db = b * (1 / lb);
    const float cosine = std::clamp(dot(da, db), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    Vec3 dir;
    if (angle < 1e-4f) {
        dir = lerp(da, db, t);
    } else {
        const float s = std::sin(angle);
        dir = da * (std::sin((1 - t) * angle) / s) + db * (std::sin(t * angle) / s);
    }
    return dir * (la + (lb - la) * t);
}

// Movement of the pointer this frame in axis units (right and up positive), from the first
// finger (the mouse is finger 0) that the interface did not take; the frame a finger lifts
// counts the way it moved on the way up.
bool pointerAxes(float& mx, float& my) {
    for (const Touch& t : Input::touches()) {
        if (t.capturedByUi || (t.phase != TouchPhase::Moved && t.phase != TouchPhase::Ended))
            continue;
        mx = t.deltaPosition.x * CFMMouseOrbit::kPixelsToAxis;
        my = -t.deltaPosition.y * CFMMouseOrbit::kPixelsToAxis;
        return true;
    }
    return false;
}

}  // namespace

float CFMMouseOrbit::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void CFMMouseOrbit::declareOperations(Operations& ops) { ops.add("Main", &CFMMouseOrbit::Main); }

void CFMMouseOrbit::start() {
    const Vec3 e = transform().eulerAngles();
    x = e.y;
    y = e.x;
    if (Rigidbody* body = node()->getComponent<Rigidbody>())
        body->setConstraints(body->constraints() | FreezeRotation);
}

void CFMMouseOrbit::lateUpdate() {
    float mx = 0, my = 0;
    if (!pointerAxes(mx, my) && Input::padConnected()) {
        // The right stick stands in for the pointer (a full push is a brisk drag).
        mx = Input::padAxis(PadAxis::RightX) * 0.5f;
        my = -Input::padAxis(PadAxis::RightY) * 0.5f;
    }
    orbit(mx, my, Time::deltaTime());
}

void CFMMouseOrbit::orbit(float mouseX, float mouseY, float dt) {
    Node* t = target.get();
    if (!t) return;
    x += mouseX * xSpeed * 0.02f;
    y -= mouseY * ySpeed * 0.02f;
    y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
    const Quat goalRotation = Quat::euler(y, x, 0);
    const Vec3 goalPosition =
        goalRotation * Vec3{0, 0, -distance} + t->transform().position() + targetOffset;
    Transform& tr = transform();
    tr.setRotation(Quat::slerp(tr.rotation(), goalRotation, 2 * dt));
    tr.setPosition(slerpVectors(tr.position(), goalPosition, 2 * dt));
}

}  // namespace mc
