// ShellTime: wall time and calendar dates for the shell's timers (stamina refill, sign-in days),
// read from the platform clock, written as ISO 8601 UTC text and read back tolerantly.
#pragma once
#include <cstdint>
#include <string>

namespace mc {

class ShellTime {
public:
    // Seconds since the epoch (UTC) on the platform clock.
    static int64_t now();
    // "2026-12-24T10:00:00Z".
    static std::string formatIso(int64_t epochSeconds);
    // Reads ISO 8601 ("2026-12-24T10:00:00Z", "…+01:00", fractions, a space for the "T") and the
    // older local "2026-12-24 10:00:00" text. False for anything else (no value is guessed).
    static bool parse(const std::string& text, int64_t& epochSeconds);
    // The local calendar date of an instant as "2026-12-24".
    static std::string shortDate(int64_t epochSeconds);
    static std::string today() { return shortDate(now()); }
    // Whole calendar days from date a to date b ("YYYY-MM-DD"); false when either is unreadable.
    static bool daysBetween(const std::string& a, const std::string& b, int64_t& days);
};

}  // namespace mc
