// VehicleKeyboardInput: keyboard and gamepad driving with throttle and steering ramps.
#include "platform/vehicle/VehicleKeyboardInput.h"
#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

// Turns held keys into ramped throttle and steering, merges them with the gamepad axes and writes
// the result into the controller's input fields each frame. The ramps live in throttle_ and
// steer_, so pad values never alter them.
void VehicleKeyboardInput::update() {
    VehicleController* vc = vehicle ? vehicle.get() : node()->getComponent<VehicleController>();
    if (!vc) return;
    float dt = Time::deltaTime();
    bool up = Input::getKey(Key::Up) || Input::getKey(Key::W);
    bool down = Input::getKey(Key::Down) || Input::getKey(Key::S);
    bool left = Input::getKey(Key::Left) || Input::getKey(Key::A);
    bool right = Input::getKey(Key::Right) || Input::getKey(Key::D);
    float padThrottle = Input::padConnected() ? Input::padAxis(PadAxis::RightTrigger) : 0.0f;
    float padBrake = Input::padConnected() ? Input::padAxis(PadAxis::LeftTrigger) : 0.0f;
    float padSteer = Input::padConnected() ? Input::padAxis(PadAxis::LeftX) : 0.0f;

    // At dt 0.02 and a rise of 8, each frame adds 0.16, so full throttle takes about 0.125 s.
    throttle_ = clamp01(throttle_ + dt * (up ? throttleRise : -throttleFall));
    float wantSteer = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
    // Left and right held together cancel to 0, so the steering returns to centre.
    if (wantSteer != 0)
        steer_ = clampf(steer_ + wantSteer * steerRise * dt, -1, 1);
    else
        steer_ = moveTowards(steer_, 0, steerFall * dt);

    vc->throttleInput = std::max(throttle_, padThrottle);
    vc->brakeInput = down ? 1.0f : padBrake;
    // Stick values up to 0.1 count as rest and leave the keys in charge.
    vc->steerInput = std::fabs(padSteer) > 0.1f ? padSteer : steer_;
    vc->handbrakeInput = Input::getKey(Key::Space) || Input::padButton(PadButton::A) ? 1.0f : 0.0f;
    bool nitro = Input::getKey(Key::LeftShift) || Input::getKey(Key::RightShift) ||
                 Input::padButton(PadButton::RightShoulder);
    // 1.51 lies just above the 1.5 limit for burning nitro.
    vc->boostInput = nitro ? 1.51f : 1.0f;
}

}  // namespace mc
