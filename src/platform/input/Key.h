// Keyboard keys by name ("Up", "Space", "A" ...), independent of the window system.
#pragma once
#include <string_view>

namespace mc {

enum class Key : int {
    None = 0,
    Up, Down, Left, Right,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl,
    LeftAlt, RightAlt, PageUp, PageDown, Home, End, Insert, Delete,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// "Up", "up", "Space", "LeftShift", "Shift" (left), "Enter"/"Return", "Esc"/"Escape", "F11", "a" ...
Key keyFromName(std::string_view name);
const char* keyName(Key k);

}  // namespace mc
