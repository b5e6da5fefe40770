// DriverCam: a camera that rides with a point of the player's car (the driver's eye, or a chase
// point behind it): it takes the point's position after all objects moved, turns towards the
// point's rotation every physics step with damping, and widens its field of view with speed
// (never beyond 50 degrees).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class CarEngine;
class Camera;

class DriverCam final : public Component {
    MC_COMPONENT(DriverCam)
public:
    static constexpr float kMaxFov = 50.0f;
    Handle<CarEngine> _car;
    Handle<Node> _target;
    float _rotationalDamping = 15;
    float _virtualSensitivy = 1;
    Handle<Camera> _cam;
    float _defaultFOV = 0;

    MC_HANDLES(_car, _target, _cam)
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
};

}  // namespace mc
