// SdlInput: event translation, the scancode table and controller/sensor bookkeeping.
#include "platform/drivers/SdlInput.h"

#include <SDL.h>
#include <algorithm>
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace mc {

namespace {

// Translates SDL events into calls on the engine's Input, and keeps the state that takes more than
// one event: open controllers by instance id, touch ids by SDL finger, whether the left mouse
// button is down, and one accelerometer. The constructor opens the devices already present; after
// that handle() is given one event at a time and also follows controllers as they come and go. The
// small lookup functions map SDL codes to the engine's enums, and codes without a counterpart are
// dropped.
Key keyOf(SDL_Scancode sc) {
    // SDL numbers the letters, 1 to 9 and F1 to F12 without gaps, so an offset is enough:
    // SDL_SCANCODE_C is A plus 2. The Key enum must keep the same unbroken order in these three
    // runs.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    // SDL places 0 after 9, so it falls outside the digit run and needs its own case.
    switch (sc) {
        case SDL_SCANCODE_0:
            return Key::Num0;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_HOME:
            return Key::Home;
        case SDL_SCANCODE_END:
            return Key::End;
        case SDL_SCANCODE_INSERT:
            return Key::Insert;
        case SDL_SCANCODE_DELETE:
            return Key::Delete;
        default:
            return Key::None;
    }
}

// Returns false and leaves out unset for a button without a counterpart, so callers must test the
// result before using out.
bool padButtonOf(uint8_t b, PadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = PadButton::A;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = PadButton::B;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = PadButton::X;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = PadButton::Y;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = PadButton::Back;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = PadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = PadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = PadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = PadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = PadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = PadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = PadButton::DpadRight;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = PadButton::LeftStick;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = PadButton::RightStick;
            return true;
        default:
            return false;
    }
}

// Same contract as padButtonOf: out is valid only when the result is true.
bool padAxisOf(uint8_t a, PadAxis& out) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            out = PadAxis::LeftX;
            return true;
        case SDL_CONTROLLER_AXIS_LEFTY:
            out = PadAxis::LeftY;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            out = PadAxis::RightX;
            return true;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            out = PadAxis::RightY;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            out = PadAxis::LeftTrigger;
            return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            out = PadAxis::RightTrigger;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Device indices are valid only for opening; joysticks that SDL has no controller mapping for are
// skipped.
SdlInput::SdlInput() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) openController(i);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // The scan ends at the first accelerometer that opens. If opening one fails, the next is
        // tried.
        accel_ = SDL_SensorOpen(i);
        if (accel_) {
            Log::info(std::string("Input: accelerometer ") +
                      (SDL_SensorGetName(accel_) ? SDL_SensorGetName(accel_) : ""));
            break;
        }
    }
    updatePadConnected();
}

SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (accel_) SDL_SensorClose(accel_);
}

// Takes a device index, while pads_ is keyed by the instance id, which stays the same for as long
// as the device is connected.
void SdlInput::openController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL also announces controllers that were present at startup, so the same pad can arrive
    // twice. SDL counts opens, and closing the second one gives back just the extra reference.
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_[id] = pad;
    Log::info(std::string("Input: controller ") +
              (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "connected"));
}

// Takes an instance id, not a device index. An id that was never opened is ignored, and no input
// is released for it.
void SdlInput::closeController(int32_t id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    // Release what the unplugged pad held so nothing stays pressed.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        Input::injectPadButton(static_cast<PadButton>(b), false);
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
        Input::injectPadAxis(static_cast<PadAxis>(a), 0);
}

void SdlInput::updatePadConnected() { Input::setPadConnected(!pads_.empty()); }

// Maps SDL's finger id to a small pointer id. Only a finger-down event may create an entry; any
// other event for an unknown finger gets -1.
int SdlInput::fingerSlot(int64_t sdlFinger, bool create) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    // Finger 0 is the mouse; touches take the lowest free id from 1.
    int id = 1;
    // Counts up until no held finger has the id. With 1 and 2 down and 1 lifted, the next touch
    // gets 1 again, not 3.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& kv) { return kv.second == id; }))
        ++id;
    fingers_[sdlFinger] = id;
    return id;
}

// Returns true for event types it deals with, even when it ignores that particular event, and
// false for the rest. Mouse positions are scaled by sx and sy; touch positions are multiplied by
// dw and dh.
bool SdlInput::handle(const SDL_Event& e, float sx, float sy, int dw, int dh) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is swallowed, so a held key is injected as one press and one release.
            if (e.key.repeat) return true;
            Key k = keyOf(e.key.keysym.scancode);
            if (k != Key::None) Input::injectKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events; taking those would inject the same
            // touch twice, as finger 0 and as its own id.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            // Remembered so that later motion events know whether they are a drag.
            mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
            Input::injectMouseMove({e.button.x * sx, e.button.y * sy});
            Input::injectPointer(mouseDown_ ? PointerEvent::Down : PointerEvent::Up, 0,
                                 {e.button.x * sx, e.button.y * sy});
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Hover moves too (orbit and fly-by cameras); a held button also drags finger 0.
            Input::injectMouseMove({e.motion.x * sx, e.motion.y * sy});
            if (mouseDown_)
                Input::injectPointer(PointerEvent::Move, 0, {e.motion.x * sx, e.motion.y * sy});
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports the opposite sign, so negating it gives the same scroll
            // direction for both settings.
            Input::injectScroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                       ? -e.wheel.y
                                                       : e.wheel.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int id = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return true;
            // SDL gives touch positions as fractions of the window: x 0.5 with dw 1280 becomes
            // 640.
            Vec2 p{e.tfinger.x * dw, e.tfinger.y * dh};
            PointerEvent::Type t =
                e.type == SDL_FINGERDOWN
                    ? PointerEvent::Down
                    : (e.type == SDL_FINGERUP ? PointerEvent::Up : PointerEvent::Move);
            Input::injectPointer(t, id, p);
            // The id is freed only after the Up event has been sent with it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added device, which is a device index; for a removed one it is the instance
            // id, hence the different parameters of the two methods.
            openController(e.cdevice.which);
            updatePadConnected();
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            updatePadConnected();
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            if (padButtonOf(e.cbutton.button, b))
                Input::injectPadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis a;
            if (!padAxisOf(e.caxis.axis, a)) return true;
            // The raw range is -32768 to 32767, so full left gives slightly less than -1 and the
            // clamp below brings it back to -1. 16384 gives about 0.5.
            float v = e.caxis.value / 32767.0f;
            // Triggers run from 0 to 1, so a negative reading counts as released.
            if (a == PadAxis::LeftTrigger || a == PadAxis::RightTrigger)
                v = std::clamp(v, 0.0f, 1.0f);
            Input::injectPadAxis(a, std::clamp(v, -1.0f, 1.0f));
            return true;
        }
        case SDL_SENSORUPDATE:
            // Other sensors may send updates too; only the one opened by the constructor is used.
            if (accel_ && e.sensor.which == SDL_SensorGetInstanceID(accel_)) {
                // SDL reports metres per second squared. Dividing by standard gravity gives units
                // of g, so a device at rest reads a total of about 1.
                const float g = SDL_STANDARD_GRAVITY;
                Input::setSensorAcceleration(
                    {e.sensor.data[0] / g, e.sensor.data[1] / g, e.sensor.data[2] / g}, true);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace mc
