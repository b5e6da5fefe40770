// Key names: parsing (case-insensitive, a few aliases) and the canonical name of each key.
#include "platform/input/Key.h"
#include <cctype>
#include <string>

namespace mc {

namespace {
// Translates between keys and their names. The table is indexed by the numeric value of Key, so
// its order must match the enum exactly. Parsing searches this table first and then a list of
// aliases, ignoring case, while keyName reads the table directly and so returns the canonical
// spelling: "esc" parses to Escape, which prints as "Escape".
const char* const kNames[] = {
    "None",      "Up",      "Down",      "Left",   "Right",     "A",          "B",
    "C",         "D",       "E",         "F",      "G",         "H",          "I",
    "J",         "K",       "L",         "M",      "N",         "O",          "P",
    "Q",         "R",       "S",         "T",      "U",         "V",          "W",
    "X",         "Y",       "Z",         "0",      "1",         "2",          "3",
    "4",         "5",       "6",         "7",      "8",         "9",          "Space",
    "Return",    "Escape",  "Backspace", "Tab",    "LeftShift", "RightShift", "LeftCtrl",
    "RightCtrl", "LeftAlt", "RightAlt",  "PageUp", "PageDown",  "Home",       "End",
    "Insert",    "Delete",  "F1",        "F2",     "F3",        "F4",         "F5",
    "F6",        "F7",      "F8",        "F9",     "F10",       "F11",        "F12",
};
// Catches a key added without a name, but not two names in the wrong order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Key::Count));

// The casts matter because tolower is undefined for negative char values other than EOF.
bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

Key keyFromName(std::string_view name) {
    struct Alias {
        const char* name;
        Key key;
    };
    static const Alias aliases[] = {
        {"Shift", Key::LeftShift},  {"Ctrl", Key::LeftCtrl},  {"Control", Key::LeftCtrl},
        {"Alt", Key::LeftAlt},      {"Enter", Key::Return},   {"Esc", Key::Escape},
        {"UpArrow", Key::Up},       {"DownArrow", Key::Down}, {"LeftArrow", Key::Left},
        {"RightArrow", Key::Right}, {"Del", Key::Delete},     {"Num0", Key::Num0},
        {"Num1", Key::Num1},        {"Num2", Key::Num2},      {"Num3", Key::Num3},
        {"Num4", Key::Num4},        {"Num5", Key::Num5},      {"Num6", Key::Num6},
        {"Num7", Key::Num7},        {"Num8", Key::Num8},      {"Num9", Key::Num9},
    };
    // Starts after None, which is also the result for names that match nothing, so callers can't
    // tell "None" from an unknown name.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i)
        if (equalsNoCase(name, kNames[i])) return static_cast<Key>(i);
    for (const auto& a : aliases)
        if (equalsNoCase(name, a.name)) return a.key;
    return Key::None;
}

// Digits print without their prefix: Num0 gives "0", and both spellings parse back to it. Count
// and values outside the enum give "None".
const char* keyName(Key k) {
    int i = static_cast<int>(k);
    return i >= 0 && i < static_cast<int>(Key::Count) ? kNames[i] : "None";
}

}  // namespace mc
