// InputAxes: the named input axes of keys and the gamepad, each in [-1, 1]:
// "Horizontal" (Left/A .. Right/D, left stick x, d-pad), "Vertical" (Down/S .. Up/W, left stick
// y, right trigger minus left trigger), "Jump" (Space, pad A; 0 or 1). The larger magnitude of
// keys and pad wins. Unknown names read 0.
#pragma once
#include <string_view>

namespace mc {

class InputAxes {
public:
    InputAxes() = delete;
    static constexpr float kStickDeadZone = 0.15f;
    static float get(std::string_view axis);
};

}  // namespace mc
