// Camera_Flyby: a free-flying development view. Moving the pointer turns it (pitch held within
// +-90 degrees), the "Vertical" and "Horizontal" axes move it along its forward and right axes,
// faster with Shift, slower with Ctrl; E climbs and Q descends.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Camera_Flyby final : public Component {
    MC_COMPONENT(Camera_Flyby)
public:
    float cameraSensitivity = 400;
    float climbSpeed = 100;
    float normalMoveSpeed = 100;
    float slowMoveFactor = 0.25f;
    float fastMoveFactor = 4;
    float rotationX = 0;  // yaw, degrees
    float rotationY = 0;  // pitch, degrees (up positive)

    void start() override;
    void update() override;
};

}  // namespace mc
