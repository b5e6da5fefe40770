// Camera: the main-camera lookup and the camera's view, projection and screen mapping.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/render/Texture.h"

namespace mc {

// An active camera tagged MainCamera wins wherever it stands in the list, even if it draws into a
// texture. Otherwise the first active camera without a target texture is taken; null when there is
// none.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Node::findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->node()->compareTag("MainCamera")) return c;
        // A camera drawing into a texture (a mirror, a map) is never the main view by default.
        if (!first && !c->targetTexture) first = c;
    }
    return first;
}

float Camera::tanHalfFieldOfView() const {
    return std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
}

// A target texture that has no width yet does not count, and the screen size is used. The viewport
// then scales the result.
Rect Camera::pixelRect() const {
    float w = static_cast<float>(Application::screenWidth());
    float h = static_cast<float>(Application::screenHeight());
    if (targetTexture && targetTexture->width() > 0) {
        w = static_cast<float>(targetTexture->width());
        h = static_cast<float>(targetTexture->height());
    }
    return {viewport.x * w, viewport.y * h, viewport.w * w, viewport.h * h};
}

// A rectangle without height gives 1, so the projection stays usable.
float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

// The rows are the camera's axes and the last column moves the eye to the origin. With the eye at
// (0, 0, -5) and no rotation, the world origin lands at z = -5, five metres in front.
Mat4 Camera::viewMatrixFor(Vec3 e, Quat rotation) {
    // Inverse of the rigid placement, then z flipped: the engine is left-handed with +z
    // forward, OpenGL's view space looks down -z.
    Quat q = rotation.normalized();
    Vec3 r = q * Vec3::right(), u = q * Vec3::up(), f = q * Vec3::forward();
    Mat4 v;
    v.at(0, 0) = r.x;
    v.at(0, 1) = r.y;
    v.at(0, 2) = r.z;
    v.at(0, 3) = -dot(r, e);
    v.at(1, 0) = u.x;
    v.at(1, 1) = u.y;
    v.at(1, 2) = u.z;
    v.at(1, 3) = -dot(u, e);
    v.at(2, 0) = -f.x;
    v.at(2, 1) = -f.y;
    v.at(2, 2) = -f.z;
    v.at(2, 3) = dot(f, e);
    v.at(3, 0) = 0;
    v.at(3, 1) = 0;
    v.at(3, 2) = 0;
    v.at(3, 3) = 1;
    return v;
}

Mat4 Camera::perspectiveMatrix(float fovYDeg, float a, float n, float f) {
    Mat4 p;
    for (float& x : p.m) x = 0;
    // Near is kept above zero and far beyond near, so f - n cannot be zero below.
    n = std::max(1e-4f, n);
    f = std::max(n + 1e-3f, f);
    a = a > 0 ? a : 1;
    float t = 1.0f / std::tan(std::clamp(fovYDeg, 0.1f, 179.0f) * 0.5f * 3.14159265f / 180.0f);
    p.at(0, 0) = t / a;
    p.at(1, 1) = t;
    p.at(2, 2) = -(f + n) / (f - n);
    p.at(2, 3) = -2 * f * n / (f - n);
    // This puts the distance in front of the camera into clip w; dividing by it maps near to -1
    // and far to 1.
    p.at(3, 2) = -1;
    return p;
}

// Width and height are half extents, hence 1 / w and not 2 / w. Sizes near zero are replaced, and
// a negative size is kept and mirrors the picture.
Mat4 Camera::orthoMatrix(float w, float h, float n, float f) {
    Mat4 p;
    for (float& x : p.m) x = 0;
    w = std::fabs(w) > 1e-6f ? w : 1e-6f;
    h = std::fabs(h) > 1e-6f ? h : 1e-6f;
    if (f - n < 1e-4f) f = n + 1e-4f;
    p.at(0, 0) = 1 / w;
    p.at(1, 1) = 1 / h;
    p.at(2, 2) = -2 / (f - n);
    p.at(2, 3) = -(f + n) / (f - n);
    p.at(3, 3) = 1;
    return p;
}

Mat4 Camera::viewMatrix() const {
    return viewMatrixFor(transform().position(), transform().rotation());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic)
        return orthoMatrix(orthographicSize * aspect(), orthographicSize, nearClip, farClip);
    return perspectiveMatrix(fieldOfView, aspect(), nearClip, farClip);
}

// Points behind the camera still get an x and y, so callers must check that z is positive before
// using them.
Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 viewPos = viewMatrix().transformPoint(world);
    Vec4 clip = projectionMatrix() * Vec4(viewPos, 1);
    Rect r = pixelRect();
    float depth = -viewPos.z;
    float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    float nx = clip.x / w, ny = clip.y / w;
    // Clip y points up and screen y down, hence the flip. A point straight ahead has nx = ny = 0
    // and lands in the middle of the rectangle.
    return {r.x + (nx * 0.5f + 0.5f) * r.w, r.y + (0.5f - ny * 0.5f) * r.h, depth};
}

void Camera::screenPointToRay(Vec2 s, Vec3& origin, Vec3& dir) const {
    Rect r = pixelRect();
    float nx = r.w > 0 ? (s.x - r.x) / r.w * 2 - 1 : 0;
    float ny = r.h > 0 ? 1 - (s.y - r.y) / r.h * 2 : 0;
    Mat4 inv = (projectionMatrix() * viewMatrix()).inverse();
    // The pixel is taken back to the world at the near (-1) and far (1) depth; the line between
    // the two gives the direction for both perspective and orthographic cameras.
    auto unproject = [&](float z) {
        Vec4 p = inv * Vec4(nx, ny, z, 1);
        return p.w != 0 ? p.xyz() / p.w : p.xyz();
    };
    origin = unproject(-1);
    dir = (unproject(1) - origin).normalized();
}

bool Camera::takeRenderTurn() {
    const bool once = renderOncePending_;
    // The request is used up before the checks, so it is lost if the node is hidden in this frame.
    // Call this once per camera and frame, since each true result also counts a frame.
    renderOncePending_ = false;
    if (!node() || !node()->activeInHierarchy() || destroyRequested()) return false;
    if (!enabled() && !once) return false;
    ++framesDrawn_;
    return true;
}

}  // namespace mc
