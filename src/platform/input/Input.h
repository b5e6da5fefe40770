// Input state of this frame: keys, pointers/touches (the mouse is finger 0), gamepad and the
// accelerometer (tilt). Drivers and the automation runner inject events; the UI consumes pointer
// events first, and what it does not capture reaches the game through the queries below.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "platform/core/Vec.h"
#include "platform/input/Key.h"

namespace mc {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin top-left
    Vec2 deltaPosition;  // since last frame
    TouchPhase phase = TouchPhase::Began;
    bool capturedByUi = false;
};

struct PointerEvent {
    enum Type : uint8_t { Down, Move, Up } type = Down;
    int fingerId = 0;
    Vec2 position;
};

enum class PadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftStick,
    RightStick,
    Count
};
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Named input axes for cameras and menus. Horizontal/Vertical: -1..1 from the arrow keys, WASD
// and the left stick (right and up positive). MouseX/MouseY: the mouse's movement this frame in
// axis units (kMousePixelsToAxis per pixel, right and up positive), with or without a button
// held. ScrollWheel: wheel notches this frame (up positive).
enum class InputAxis : uint8_t { Horizontal, Vertical, MouseX, MouseY, ScrollWheel };

class Input {
public:
    // Queries.
    static bool getKey(Key k);
    static bool getKeyDown(Key k);  // went down this frame
    static bool getKeyUp(Key k);    // went up this frame
    static bool anyKeyDown();
    static int touchCount();
    static const Touch& touch(int i);
    static const std::vector<Touch>& touches();
    static bool padConnected();
    static bool padButton(PadButton b);
    static bool padButtonDown(PadButton b);
    static float padAxis(PadAxis a);  // sticks -1..1 (y down positive), triggers 0..1
    static constexpr float kMousePixelsToAxis = 0.1f;
    static float axis(InputAxis a);
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; false for others.
    static bool axisFromName(std::string_view name, InputAxis& out);
    // The mouse pointer: where it is (screen pixels, also while no button is held), its movement
    // this frame, and whether one has been seen in this run.
    static Vec2 mousePosition();
    static Vec2 mouseDelta();
    static bool mousePresent();
    // Acceleration in g along the screen's axes (x right); device sensor or emulation.
    static Vec3 acceleration();
    static bool hasAccelerometerSensor();

    // Pointer events of this frame, in order (the UI handles these first).
    static const std::vector<PointerEvent>& pointerEvents();
    static void markCaptured(int fingerId, bool captured);
    static bool isCaptured(int fingerId);

    // Injection (drivers and automation).
    static void injectKey(Key k, bool down);
    static void injectPointer(PointerEvent::Type t, int fingerId, Vec2 pos);
    static void injectPadButton(PadButton b, bool down);
    static void injectPadAxis(PadAxis a, float v);
    // The mouse moved to pos (with or without a button held); the wheel turned by notches.
    static void injectMouseMove(Vec2 pos);
    static void injectScroll(float notches);
    static void setPadConnected(bool c);
    static void setAcceleration(Vec3 g);  // overrides the emulated tilt
    static void setSensorAcceleration(Vec3 g, bool present);

    // Frame hooks: newFrame() before drivers inject this frame's events; the engine calls it.
    static void newFrame();
    static void reset();
};

}  // namespace mc
