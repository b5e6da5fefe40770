// Input state: key and pad-button edges per frame, touches built from pointer events (the mouse
// is finger 0), UI capture flags, pad axes and the acceleration.
#include "platform/input/Input.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include "platform/core/Engine.h"

namespace mc {

namespace {
// Keeps one process-wide input state that the inject calls write and the queries read. Held keys,
// buttons, axes and live touches persist between frames, while edges, pointer events, mouse
// movement and scroll last for one frame. newFrame clears that second group, so it has to run
// before the frame's injections; run after them, it would wipe their edges unseen. Pointer events
// feed two views: the raw event list in arrival order, and touches with a phase per finger.
// Captures are kept by finger id and copied into the touches.
constexpr int kKeys = static_cast<int>(Key::Count);
constexpr int kButtons = static_cast<int>(PadButton::Count);
constexpr int kAxes = static_cast<int>(PadAxis::Count);

// Both gravity vectors start at (0, 0, -1), so acceleration has a usable value before any source
// reports.
struct State {
    bool key[kKeys] = {};
    bool keyDown[kKeys] = {};
    bool keyUp[kKeys] = {};
    bool pad[kButtons] = {};
    bool padDown[kButtons] = {};
    float axis[kAxes] = {};
    bool padConnected = false;
    std::vector<Touch> touches;
    std::vector<PointerEvent> events;
    std::vector<int> captured;
    Vec3 emulated{0, 0, -1};
    bool emulatedSet = false;
    Vec3 sensor{0, 0, -1};
    bool sensorPresent = false;
    Vec2 mousePos;
    Vec2 mouseDelta;
    float scroll = 0;
    bool mouseSeen = false;
};
// Built on first use, so code running during static initialisation can reach the state whatever
// the order of the modules.
State& st() {
    static State s;
    return s;
}

// Skips finished touches, because one finger can have a cancelled entry and a new live one in the
// same frame. The pointer goes stale once the touch list grows or is erased from.
Touch* findTouch(int finger) {
    for (auto& t : st().touches)
        if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}
bool inRange(int i, int n) { return i >= 0 && i < n; }
// Engine::resetAll clears the input state too whenever this module is part of the program.
const bool resetRegistered = (Engine::addResetHook(&Input::reset), true);

}  // namespace

bool Input::getKey(Key k) { return inRange(int(k), kKeys) && st().key[int(k)]; }
bool Input::getKeyDown(Key k) { return inRange(int(k), kKeys) && st().keyDown[int(k)]; }
bool Input::getKeyUp(Key k) { return inRange(int(k), kKeys) && st().keyUp[int(k)]; }

// Covers pad buttons and pointer presses as well as keys. Presses are looked up in the event list,
// so a tap that began and ended within the frame still counts.
bool Input::anyKeyDown() {
    for (bool b : st().keyDown)
        if (b) return true;
    for (bool b : st().padDown)
        if (b) return true;
    for (auto& e : st().events)
        if (e.type == PointerEvent::Down) return true;
    return false;
}

int Input::touchCount() { return static_cast<int>(st().touches.size()); }

// An index out of range yields a shared default touch, whose finger id 0 is also the mouse's;
// check touchCount to tell them apart.
const Touch& Input::touch(int i) {
    static const Touch none{};
    return inRange(i, touchCount()) ? st().touches[i] : none;
}

const std::vector<Touch>& Input::touches() { return st().touches; }
bool Input::padConnected() { return st().padConnected; }
bool Input::padButton(PadButton b) { return inRange(int(b), kButtons) && st().pad[int(b)]; }
bool Input::padButtonDown(PadButton b) { return inRange(int(b), kButtons) && st().padDown[int(b)]; }
float Input::padAxis(PadAxis a) { return inRange(int(a), kAxes) ? st().axis[int(a)] : 0.0f; }

// An emulated value, once set, wins over the sensor until reset. Without either, the default
// emulated vector is returned.
Vec3 Input::acceleration() {
    const State& s = st();
    if (s.emulatedSet) return s.emulated;
    return s.sensorPresent ? s.sensor : s.emulated;
}

bool Input::hasAccelerometerSensor() { return st().sensorPresent; }
const std::vector<PointerEvent>& Input::pointerEvents() { return st().events; }

// The id list is separate from the touches so that a finger can be captured before its touch
// exists; the Down case reads it when creating one.
void Input::markCaptured(int fingerId, bool captured) {
    auto& c = st().captured;
    auto it = std::find(c.begin(), c.end(), fingerId);
    if (captured && it == c.end()) c.push_back(fingerId);
    if (!captured && it != c.end()) c.erase(it);
    for (auto& t : st().touches)
        if (t.fingerId == fingerId) t.capturedByUi = captured;
}

bool Input::isCaptured(int fingerId) {
    auto& c = st().captured;
    return std::find(c.begin(), c.end(), fingerId) != c.end();
}

void Input::injectKey(Key k, bool down) {
    int i = int(k);
    if (!inRange(i, kKeys) || k == Key::None) return;
    State& s = st();
    // Edges come from comparing with the held state, so a repeated down adds none. Down then up
    // within one frame leaves both edges set and the key not held, so a quick tap is not lost.
    if (down && !s.key[i]) s.keyDown[i] = true;
    if (!down && s.key[i]) s.keyUp[i] = true;
    s.key[i] = down;
}

void Input::injectPointer(PointerEvent::Type type, int fingerId, Vec2 pos) {
    State& s = st();
    // Recorded before the touch lookup, so hover moves and unmatched ups also reach readers of the
    // event list.
    s.events.push_back({type, fingerId, pos});
    Touch* t = findTouch(fingerId);
    switch (type) {
        case PointerEvent::Down:
            if (t) {  // a second down without an up: treat the old touch as ended
                // Must happen before the push_back below, which may reallocate the list and
                // invalidate t. The cancelled entry stays visible until newFrame.
                t->phase = TouchPhase::Canceled;
            }
            s.touches.push_back({fingerId, pos, {}, TouchPhase::Began, isCaptured(fingerId)});
            break;
        case PointerEvent::Move:
            if (!t) return;  // hover of the mouse: no touch
            // Movement adds up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 =
            // 10.
            t->deltaPosition += pos - t->position;
            t->position = pos;
            // A touch that began this frame stays Began even if it moves, so readers don't miss
            // its start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            break;
        case PointerEvent::Up:
            if (!t) return;
            t->deltaPosition += pos - t->position;
            t->position = pos;
            // Replaces Began too: a tap within one frame shows up in the touch list only as Ended.
            t->phase = TouchPhase::Ended;
            break;
    }
}

void Input::injectPadButton(PadButton b, bool down) {
    int i = int(b);
    if (!inRange(i, kButtons)) return;
    State& s = st();
    if (down && !s.pad[i]) s.padDown[i] = true;
    s.pad[i] = down;
}

float Input::axis(InputAxis a) {
    const State& s = st();
    auto keys = [](Key neg, Key neg2, Key pos, Key pos2) {
        // Opposite directions cancel out: Left and D held together give 1 - 1 = 0.
        return (getKey(pos) || getKey(pos2) ? 1.0f : 0.0f) - (getKey(neg) || getKey(neg2) ? 1.0f : 0.0f);
    };
    // The larger magnitude wins and a tie keeps the keys. There is no dead zone here: with no key
    // held, a stick at 0.05 returns 0.05.
    auto withStick = [](float k, float stick) { return std::fabs(stick) > std::fabs(k) ? stick : k; };
    switch (a) {
        case InputAxis::Horizontal:
            return withStick(keys(Key::Left, Key::A, Key::Right, Key::D),
                             s.padConnected ? s.axis[int(PadAxis::LeftX)] : 0.0f);
        case InputAxis::Vertical:
            return withStick(keys(Key::Down, Key::S, Key::Up, Key::W),
                             s.padConnected ? -s.axis[int(PadAxis::LeftY)] : 0.0f);
        case InputAxis::MouseX:
            // With 0.1 units per pixel, a 30 pixel move to the right gives 3; the result is not
            // limited to 1.
            return s.mouseDelta.x * kMousePixelsToAxis;
        case InputAxis::MouseY:
            return -s.mouseDelta.y * kMousePixelsToAxis;
        case InputAxis::ScrollWheel:
            return s.scroll;
    }
    return 0;
}

// Names must match exactly, including case and the space; on failure out is left unchanged.
bool Input::axisFromName(std::string_view name, InputAxis& out) {
    static const std::pair<std::string_view, InputAxis> kNames[] = {
        {"Horizontal", InputAxis::Horizontal},    {"Vertical", InputAxis::Vertical},
        {"Mouse X", InputAxis::MouseX},           {"Mouse Y", InputAxis::MouseY},
        {"Mouse ScrollWheel", InputAxis::ScrollWheel},
    };
    for (auto& [n, a] : kNames)
        if (n == name) {
            out = a;
            return true;
        }
    return false;
}

Vec2 Input::mousePosition() { return st().mousePos; }
Vec2 Input::mouseDelta() { return st().mouseDelta; }
bool Input::mousePresent() { return st().mouseSeen; }

void Input::injectMouseMove(Vec2 pos) {
    State& s = st();
    // The first position only sets the baseline. Otherwise the distance from (0, 0) to the pointer
    // would count as movement.
    if (s.mouseSeen) s.mouseDelta += pos - s.mousePos;
    s.mousePos = pos;
    s.mouseSeen = true;
}

void Input::injectScroll(float notches) {
    // Notches add up within the frame, so a single NaN or infinity would spoil the whole sum.
    if (std::isfinite(notches)) st().scroll += notches;
}

void Input::injectPadAxis(PadAxis a, float v) {
    if (inRange(int(a), kAxes)) st().axis[int(a)] = v;
}

void Input::setPadConnected(bool c) { st().padConnected = c; }

void Input::setAcceleration(Vec3 g) {
    st().emulated = g;
    st().emulatedSet = true;
}

void Input::setSensorAcceleration(Vec3 g, bool present) {
    st().sensor = g;
    st().sensorPresent = present;
}

void Input::newFrame() {
    State& s = st();
    std::fill(std::begin(s.keyDown), std::end(s.keyDown), false);
    std::fill(std::begin(s.keyUp), std::end(s.keyUp), false);
    std::fill(std::begin(s.padDown), std::end(s.padDown), false);
    s.events.clear();
    s.mouseDelta = {};
    s.scroll = 0;
    // Ended touches leave; their fingers lose the UI capture.
    for (auto& t : s.touches)
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            bool stillDown = false;
            for (auto& o : s.touches)
                if (&o != &t && o.fingerId == t.fingerId && o.phase != TouchPhase::Ended &&
                    o.phase != TouchPhase::Canceled)
                    stillDown = true;
            // A finger that was cancelled and pressed again in the same frame still has a live
            // touch, so its capture must survive the old entry.
            if (!stillDown) {
                auto it = std::find(s.captured.begin(), s.captured.end(), t.fingerId);
                if (it != s.captured.end()) s.captured.erase(it);
            }
        }
    // Erased only after the loop above, which compares entries by address and needs the list
    // unchanged.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended ||
                                              t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    // Survivors count as at rest until a Move arrives this frame.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Held keys are dropped without an up edge, and the next mouse position becomes a new baseline.
void Input::reset() { st() = State{}; }

}  // namespace mc
