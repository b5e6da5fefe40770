// AccelerometerInputSetter: tilt to steering, with key and stick emulation on desktops.
#include "controls/AccelerometerInputSetter.h"
#include <cmath>
#include "controls/DriveInput.h"
#include "platform/core/GameMath.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

// Each update first brings the emulated tilt up to date, then adds it to the measured acceleration
// and overwrites the vehicle's steering with the scaled sum.
float AccelerometerInputSetter::tiltX() const { return Input::acceleration().x + emulated_; }

void AccelerometerInputSetter::update() {
    if (!Input::hasAccelerometerSensor()) {
        float target =
            (Input::getKey(Key::E) ? kKeyTilt : 0.0f) - (Input::getKey(Key::Q) ? kKeyTilt : 0.0f);
        float stick = Input::padConnected() ? Input::padAxis(PadAxis::RightX) : 0.0f;
        if (std::fabs(stick) > 0.1f) target = stick;
        // At 3 g per second a held key reaches 0.6 g in 0.2 s; unscaled time keeps that pace when
        // game time is slowed.
        emulated_ = moveTowards(emulated_, target, kKeyTiltRate * Time::unscaledDeltaTime());
    } else {
        // A leftover emulated value would otherwise be added to the real reading.
        emulated_ = 0;
    }
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    vc->steerInput = tiltX() * sensitivity;
}

}  // namespace mc
