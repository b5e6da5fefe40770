// CameraRotateAroundObject: the look-around orbit on the camera rig's orbit pivot. While its
// touch area is held, the drag since the press turns the pivot (50° of yaw and 30° of pitch per
// UI unit), easing 10 % of the way each frame; the pitch is kept just above the horizon or below
// 50°. Every viewpoint change sets `reset`, which idles it until the next press.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class CameraRotateAroundObject final : public Component {
    MC_COMPONENT(CameraRotateAroundObject)
public:
    float xStarted = 0, yStarted = 0;
    float xDifference = 0, yDifference = 0;
    float xCurrent = 0, yCurrent = 0;
    float xStartedPivot = 0, yStartedPivot = 0;
    bool touched = false;
    float xStop = 0;
    Vec3 rotateTo{};
    bool reset = false;
    // Canvas units per screen pixel of the UI's world space (the touch area sets it).
    float unitsPerPixel = 1.0f / 720;

    void awake() override;
    void update() override;
    // A press (true) or release (false) at a screen position.
    void press(bool pressing, Vec2 screen);
    void moveTo(Vec2 screen);
    // The pitch clamp of the orbit.
    void clampPitch();
};

}  // namespace mc
