// SdlInput: turns SDL events into Input injections: keys, the mouse as finger 0, touch fingers,
// game controllers (hot-plugged), and the accelerometer where the device has one.
// Backend-private to the desktop driver.
#pragma once
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace mc {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles an input event; false when the event is not an input event.
    bool handle(const SDL_Event& e, float pixelScaleX, float pixelScaleY, int drawableW,
                int drawableH);

private:
    void openController(int deviceIndex);
    void closeController(int32_t instanceId);
    void updatePadConnected();
    int fingerSlot(int64_t sdlFinger, bool create);

    std::map<int32_t, _SDL_GameController*> pads_;
    std::map<int64_t, int> fingers_;  // SDL finger id -> our finger id (1, 2, ...)
    _SDL_Sensor* accel_ = nullptr;
    bool mouseDown_ = false;
};

}  // namespace mc
