// VehicleKeyboardInput: drives a VehicleController from the keyboard and a gamepad
// (arrows/WASD throttle, brake and steer, Space handbrake, Shift nitro), with pedal ramps.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class VehicleController;

class VehicleKeyboardInput final : public Component {
    MC_COMPONENT(VehicleKeyboardInput)
public:
    Handle<VehicleController> vehicle;          // the controller on this node when empty
    float throttleRise = 8, throttleFall = 10;  // per second
    float steerRise = 4, steerFall = 5;         // per second
    MC_HANDLES(vehicle)
    int runOrder() const override { return -50; }  // before the controller reads its inputs
    void update() override;

private:
    float throttle_ = 0;
    float steer_ = 0;
};

}  // namespace mc
