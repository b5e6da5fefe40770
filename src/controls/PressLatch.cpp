// PressLatch: a press survives until the frame's read, even when its release came first.
#include "controls/PressLatch.h"

namespace mc {

void PressLatch::press(bool down) {
    held_ = down;
    if (down) pressedSinceRead_ = true;
}

bool PressLatch::takeFrame() {
    const bool on = held_ || pressedSinceRead_;
    pressedSinceRead_ = false;
    return on;
}

}  // namespace mc
