// DriveMenu: the menu actions of a ride that the keyboard and gamepad reach (pause and resume,
// the camera, the head lights, the reset, backing out of a message, manual gears), offered by the scene's drive controller. The controls
// know only this face of it, so any ride scene (free roam, a race) can take the keys.
#pragma once

namespace mc {

class DriveMenu {
public:
    virtual bool drivePaused() const = 0;
    virtual void drivePause(bool pause) = 0;  // pause, or resume the ride
    virtual void driveChangeCamera() = 0;
    virtual void driveToggleHeadLights() = 0;
    virtual void driveResetCar() = 0;
    // Closes a message or confirmation on screen; true when there was one (the back key).
    virtual bool driveBackOut() { return false; }
    // One gear up (+1) or down (-1) with manual shifting.
    virtual void driveShiftGear(int) {}

protected:
    ~DriveMenu() = default;
};

}  // namespace mc
