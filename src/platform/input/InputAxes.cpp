// InputAxes: keys and pad folded into the named axes.
#include "platform/input/InputAxes.h"
#include <cmath>
#include "platform/input/Input.h"

namespace mc {

namespace {

// Combines keyboard and pad into one value per named axis, reading the current Input state on each
// call and storing nothing. Keys give -1, 0 or 1, opposites cancelling, and the pad takes part
// only while connected.
float keys(Key negA, Key negB, Key posA, Key posB) {
    float v = 0;
    if (Input::getKey(negA) || Input::getKey(negB)) v -= 1;
    if (Input::getKey(posA) || Input::getKey(posB)) v += 1;
    return v;
}

// Values past the threshold are not rescaled: 0.14 becomes 0, but 0.2 stays 0.2.
float deadZone(float v) { return std::fabs(v) < InputAxes::kStickDeadZone ? 0.0f : v; }

// Compares magnitudes but keeps the sign; a tie returns a.
float larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

float InputAxes::get(std::string_view axis) {
    const bool pad = Input::padConnected();
    if (axis == "Horizontal") {
        float v = keys(Key::Left, Key::A, Key::Right, Key::D);
        if (pad) {
            float dpad = (Input::padButton(PadButton::DpadRight) ? 1.0f : 0.0f) -
                         (Input::padButton(PadButton::DpadLeft) ? 1.0f : 0.0f);
            // With no key held, a stick at 0.1 drops to 0 and d-pad right gives 1.
            v = larger(v, larger(deadZone(Input::padAxis(PadAxis::LeftX)), dpad));
        }
        return v;
    }
    if (axis == "Vertical") {
        float v = keys(Key::Down, Key::S, Key::Up, Key::W);
        if (pad) {
            // Stick y is down-positive; the triggers are the pedals.
            float stick = -deadZone(Input::padAxis(PadAxis::LeftY));
            // Both pedals pressed equally cancel to 0.
            float pedals =
                Input::padAxis(PadAxis::RightTrigger) - Input::padAxis(PadAxis::LeftTrigger);
            v = larger(v, larger(stick, pedals));
        }
        return std::fmax(-1.0f, std::fmin(1.0f, v));
    }
    if (axis == "Jump")
        return Input::getKey(Key::Space) || (pad && Input::padButton(PadButton::A)) ? 1.0f : 0.0f;
    return 0;
}

}  // namespace mc
