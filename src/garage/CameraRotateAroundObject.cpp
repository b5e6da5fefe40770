// CameraRotateAroundObject: drag orbit of the look-around page.
#include "garage/CameraRotateAroundObject.h"
#include <cmath>
#include "platform/core/Node.h"
#include "platform/ui/UiService.h"

namespace mc {

// Takes the present angles as the base, so updates before the first press ease towards this pose
// and not towards zero.
void CameraRotateAroundObject::awake() {
    const Vec3 e = transform().localEulerAngles();
    xStartedPivot = e.x;
    yStartedPivot = e.y;
}

void CameraRotateAroundObject::press(bool pressing, Vec2 screen) {
    if (pressing) {
        // UI world space: y up, in screen heights.
        xStarted = screen.x * unitsPerPixel;
        // Screen y grows downwards, hence the sign.
        yStarted = -screen.y * unitsPerPixel;
        // Start and current match at the press, so the drag begins at zero and the view does not
        // jump.
        xCurrent = xStarted;
        yCurrent = yStarted;
        const Vec3 e = transform().localEulerAngles();
        xStartedPivot = e.x;
        yStartedPivot = e.y;
        reset = false;
    }
    touched = pressing;
}

void CameraRotateAroundObject::moveTo(Vec2 screen) {
    xCurrent = screen.x * unitsPerPixel;
    yCurrent = -screen.y * unitsPerPixel;
}

// Allows 0 to 50 and 357 to 360 degrees, which is -3 to 50. A pitch of 52 goes to 49.9 and 355 to
// 357.1, both just inside the range.
void CameraRotateAroundObject::clampPitch() {
    const Vec3 e = transform().localEulerAngles();  // each in [0, 360)
    const float p = e.x;
    if (p > 50 && p < 357) {
        if (p > 150)
            xStop = 357.1f;
        else if (p < 150)
            xStop = 49.9f;
        transform().setLocalEulerAngles({xStop, e.y, e.z});
        // Restarts the vertical drag at the stop, so dragging back responds at once instead of
        // first undoing the overshoot.
        yStarted = yCurrent;
        xStartedPivot = xStop;
    }
}

void CameraRotateAroundObject::update() {
    if (reset) return;
    // After a release the last target stays, and the pivot keeps easing towards it.
    if (touched) moveTo(UiService::lastTouchPosition());
    // Comes before the differences because it may move their starting point; the second call below
    // keeps this frame's result in range.
    clampPitch();
    xDifference = xCurrent - xStarted;
    yDifference = yCurrent - yStarted;
    // At 1/720 unit per pixel, 144 pixels are 0.2 units: 6 degrees of pitch or 10 of yaw.
    rotateTo.x = xStartedPivot - yDifference * 30;
    rotateTo.y = yStartedPivot + xDifference * 50;
    const Quat from = transform().localRotation();
    const Quat to = Quat::euler(rotateTo);
    // Linear interpolation of the rotations, renormalised (factor 0.1 per frame).
    Quat q{from.x + (to.x - from.x) * 0.1f, from.y + (to.y - from.y) * 0.1f,
           from.z + (to.z - from.z) * 0.1f, from.w + (to.w - from.w) * 0.1f};
    // A quaternion and its negative are the same rotation; a negative dot product means the
    // negated target is nearer, so the blend goes the short way.
    if (from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w < 0)
        q = {from.x - (to.x + from.x) * 0.1f, from.y - (to.y + from.y) * 0.1f,
             from.z - (to.z + from.z) * 0.1f, from.w - (to.w + from.w) * 0.1f};
    transform().setLocalRotation(q.normalized());
    clampPitch();
}

}  // namespace mc
