/*
 * Projects a text label from the world to the screen and draws it each frame. lateUpdate gets
 * position, size and alpha from screenPlacement, measures the text at that size, then draws the
 * plate before the text so the text lies on top. The labels share one cached main camera.
 */
#include "platform/render/WorldLabel.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"

namespace mc {

namespace {
// One camera search per frame for all labels.
Camera* frameCamera() {
    // The start value matches no real frame, so the first call searches. An empty handle also
    // forces a new search within the same frame.
    static uint64_t frame = ~uint64_t{0};
    static Handle<Camera> cached;
    if (Time::frameCount() != frame || !cached) {
        frame = Time::frameCount();
        cached = Camera::main();
    }
    return cached.get();
}
}  // namespace

bool WorldLabel::screenPlacement(Vec2& centre, float& sizePx, float& alpha) const {
    Camera* cam = frameCamera();
    if (!cam || cam->targetTexture || text.empty()) return false;
    const Vec3 at = node()->transform().position() + offset;
    const Vec3 p = cam->worldToScreenPoint(at);
    if (p.z < 0.5f || p.z > maxDistance) return false;
    const float screenH = static_cast<float>(Application::screenHeight());
    // Pixel height at depth p.z: 0.7 m on a 1080 pixel screen at depth 20 with a half-angle
    // tangent of 0.5 gives 37.8. At depth 10 it would be 75.6, clamped to 56.
    const float natural = worldHeight * screenH / (2.0f * p.z * cam->tanHalfFieldOfView());
    sizePx = std::clamp(natural, minPixels, maxPixels);
    const float fadeFrom = maxDistance * 0.8f;
    // With maxDistance 220 the fade starts at 176, and at 198 alpha is 0.5.
    alpha = p.z <= fadeFrom ? 1.0f : std::max(0.0f, (maxDistance - p.z) / (maxDistance - fadeFrom));
    centre = {p.x, p.y};
    return alpha > 0.01f;
}

void WorldLabel::lateUpdate() {
    Vec2 c;
    float px = 0, alpha = 0;
    if (!screenPlacement(c, px, alpha)) return;
    const Vec2 size = Draw2D::measureText(text, px);
    const float padX = px * 0.45f, padY = px * 0.18f;
    if (backColor.a > 0)
        Draw2D::quad({c.x - size.x * 0.5f - padX, c.y - size.y * 0.5f - padY, size.x + 2 * padX,
                      size.y + 2 * padY},
                     Color(backColor.r, backColor.g, backColor.b, backColor.a * alpha));
    Draw2D::text(text, {c.x, c.y - size.y * 0.5f}, px,
                 Color(color.r, color.g, color.b, color.a * alpha), TextAlign::Center);
}

}  // namespace mc
