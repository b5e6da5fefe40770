// PrefRanges: the values a float key can mean. A key is matched by the longest registered
// ending ("TotalDrive" covers "010TotalDrive"; "DriveKM" the global key), so per-player, per-car
// and per-map keys share one rule. Prefs::setFloat refuses a value outside its key's range, and
// a lower value for a key that only grows (ride totals and records); getFloat reads a stored
// value outside the range as the default.
#pragma once
#include <string>
#include <string_view>

namespace mc {

class PrefRanges {
public:
    struct Range {
        float lo = 0;
        float hi = 0;
        bool neverLower = false;  // a total or a record: a save never lowers it
    };
    static void add(std::string ending, float lo, float hi, bool neverLower = false);
    // The rule of key, nullptr when it has none (any finite value is accepted).
    static const Range* find(std::string_view key);
    static void clear();
};

}  // namespace mc
