// PressLatch: the held state of an on-screen control as its per-frame update reads it. A press
// that was released again before the update (a quick tap landing in one frame) still reads as
// held for that one frame, so a tap always counts.
#pragma once

namespace mc {

class PressLatch {
public:
    // A press (down) or release event of the control.
    void press(bool down);
    // Held for this frame: held now, or pressed since the last read. Call once per frame.
    bool takeFrame();
    bool held() const { return held_; }
    void clear() { held_ = pressedSinceRead_ = false; }

private:
    bool held_ = false;
    bool pressedSinceRead_ = false;
};

}  // namespace mc
