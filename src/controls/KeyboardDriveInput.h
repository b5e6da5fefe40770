// KeyboardDriveInput: desktop driving with the keyboard and a gamepad, cooperating with the
// on-screen controls. Up/W and the right trigger throttle (the pedal's ramp), Down/S and the left
// trigger brake (reversing from a standstill), Left/Right, A/D and the left stick steer (the
// arrows' ramps), Space / pad X is the handbrake and Shift / pad A the nitro, with the same rules
// as their buttons. Throttle and steering are combined with the on-screen values by taking the
// larger magnitude. C / pad Y changes the camera, L the head lights, R / pad Back resets the car,
// X / right shoulder and Z / left shoulder shift up and down with manual gears, and P / Esc /
// Start pause or resume through the scene's drive menu (DriveMenu); Esc, Start and pad B first
// close a message or confirmation on screen, and pad B resumes from the pause screen.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class DriveMenu;

class KeyboardDriveInput final : public Component {
    MC_COMPONENT(KeyboardDriveInput)
public:
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerOn = 0.5f;  // a trigger past this counts as a pressed pedal
    Handle<Component>
        menuController;  // the scene's drive controller (a DriveMenu); found when unset
    MC_HANDLES(menuController)

    // Larger magnitude of this input's value and the value another control wrote this frame.
    // `current` is the controller's input now and `lastWritten` what this input wrote last
    // frame: an unchanged value means no other control wrote it.
    static float combine(float current, float mine, float lastWritten);

    int runOrder() const override { return 50; }  // after the on-screen controls
    void update() override;

private:
    void menuKeys();
    DriveMenu* driveController();
    float throttle_ = 0, rightInput_ = 0, leftInput_ = 0;
    float wroteThrottle_ = 0, wroteSteer_ = 0;
    bool throttleActive_ = false, steerActive_ = false;
    bool brake_ = false, handbrake_ = false, nitro_ = false;
};

}  // namespace mc
