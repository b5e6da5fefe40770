// VehicleCamera: the camera rig that follows the player's vehicle. Chase mode follows behind at
// a height and distance with speed-dependent heading damping and field of view; first-person
// (inside mount) and wheel (hood mount) modes leave placement to the mount the game parents the
// rig under and only set the field of view. A shake adds a decaying jitter in chase mode.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Camera;
class VehicleController;

class VehicleCamera final : public Component {
    MC_COMPONENT(VehicleCamera)
public:
    enum class CameraMode : uint8_t { TPS, FPS, WHEEL };

    Handle<VehicleController> playerCar;
    Handle<Node> target;    // what the chase view follows ("c" under the car); car if none
    Handle<Camera> camera;  // the rig's camera (on this node or a child)
    CameraMode cameraMode = CameraMode::TPS;

    float tpsHeight = 1.7f;    // above the target
    float tpsDistance = 5.0f;  // behind the target
    float tpsMinimumFOV = 55;
    float tpsMaximumFOV = 72;
    float tpsMaxRotationDamping = 5;  // reached at 40 km/h
    float tpsLookHeight = 0.6f;       // look-at point above the target
    float fpsFOV = 68;
    float wheelFOV = 62;
    float fovSpeedForMax = 150;  // km/h at which the view reaches tpsMaximumFOV

    bool shakeEnabled = true;
    // Adds a decaying jitter of `amount` metres lasting `duration` seconds (chase mode).
    void shake(float amount, float duration);
    void stopShake();

    // The car touches the ground (both wheels) or is airborne; changes the chase height rule.
    void setGrounded(bool grounded) { grounded_ = grounded; }
    bool grounded() const { return grounded_; }
    void setCameraMode(CameraMode m);
    // Places the chase view behind the car at once (after a teleport).
    void snapBehind();

    float currentHeight() const { return height_; }
    float currentFov() const;

    MC_HANDLES(playerCar, target, camera)
    int runOrder() const override { return 100; }  // after the car's own late work
    void start() override;
    void lateUpdate() override;

    // `to`, or the point just in front of the first solid obstacle on the way there from `from`
    // (the bike's own body and small loose objects do not count).
    static Vec3 unobstructed(Vec3 from, Vec3 to, const VehicleController* car);

private:
    void chase(float dt);
    bool grounded_ = true;
    bool placed_ = false;
    float height_ = 0;
    float heading_ = 0;  // degrees
    float fov_ = 60;
    float shakeAmount_ = 0;
    float shakeTime_ = 0;
    float shakeDuration_ = 0;
};

}  // namespace mc
