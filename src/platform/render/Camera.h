// Camera: draws the layers in its culling mask, in depth order; may draw into a render target.
#pragma once
#include <memory>
#include "platform/core/Component.h"

namespace mc {

class Texture;

class Camera final : public Component {
    MC_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer
    float depth = 0;                     // lower draws first
    Color clearColor = Color(0.45f, 0.62f, 0.85f, 1);
    bool clearDepthOnly = false;  // draw over what earlier cameras drew
    // What the camera clears to before drawing (clearDepthOnly wins when set).
    enum class Clear : uint8_t { Sky, SolidColor, DepthOnly, Nothing };
    Clear clearFlags = Clear::Sky;
    Rect viewport{0, 0, 1, 1};  // normalised
    std::shared_ptr<Texture> targetTexture;

    // The main camera: the enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Screen pixel position of a world point (origin top-left, y down, like touches and
    // Draw2D; z = distance in front of the camera, negative behind it).
    Vec3 worldToScreenPoint(Vec3 world) const;
    // World ray through a screen pixel (origin top-left): origin on the near plane, unit dir.
    void screenPointToRay(Vec2 screen, Vec3& origin, Vec3& dir) const;
    float aspect() const;
    // Tangent of half the vertical field of view: the view's half height at one metre.
    float tanHalfFieldOfView() const;
    // Pixel rectangle the camera draws into: of its target texture, else of the screen.
    Rect pixelRect() const;
    // View (world to camera, camera looking down -z as OpenGL expects) and projection matrices.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    // The same matrices for any eye and rotation (shadow and projector views).
    static Mat4 viewMatrixFor(Vec3 eye, Quat rotation);
    static Mat4 perspectiveMatrix(float fovYDeg, float aspect, float nearZ, float farZ);
    static Mat4 orthoMatrix(float halfWidth, float halfHeight, float nearZ, float farZ);
    Clear effectiveClear() const { return clearDepthOnly ? Clear::DepthOnly : clearFlags; }

    // Draws this camera in the next frame once more, even if it is disabled by then (its node
    // must still be shown): a mirror or map texture keeps its last picture without the camera
    // drawing every frame.
    void renderOnce() { renderOncePending_ = true; }
    bool renderOncePending() const { return renderOncePending_; }
    // Renderers: whether the camera draws in this frame (consumes a renderOnce request).
    bool takeRenderTurn();
    // Frames this camera has been drawn in (by either renderer).
    uint64_t framesDrawn() const { return framesDrawn_; }

private:
    bool renderOncePending_ = false;
    uint64_t framesDrawn_ = 0;
};

}  // namespace mc
