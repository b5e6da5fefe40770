// Clock: the one source of wall time and calendar dates for game code (stamina timers, sign-in
// days, lottery days). Instants are UTC seconds since 1970-01-01T00:00:00Z; local dates come from
// the process's time zone; text is ISO 8601 ("2026-12-24T10:00:00Z") or the local date-and-time
// text kept in the profile store ("2026-12-24 11:00:00").
//
// By default the clock is deterministic: it starts at 2026-01-01T12:00:00Z and moves with the
// real time of the frames the engine runs (the headless driver's fixed frame time), so dates and
// timers in tests and scripts are the same on every run. A window run follows the system clock
// instead. Either way `set` and `advance` move it (the script `clock` step, `--clock`).
#pragma once
#include <cstdint>
#include <string>

namespace mc {

// A calendar date and time of day in the process's time zone (or in UTC for utcTime()).
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 Sunday .. 6 Saturday
};

class Clock {
public:
    static constexpr int64_t kDefaultStart = 1767268800;  // 2026-01-01T12:00:00Z

    // The current instant, in whole UTC seconds and exactly.
    static int64_t now();
    static double nowExact();

    // Moves the clock to an instant / by a number of seconds (negative goes back).
    static void set(double utcSeconds);
    static void advance(double seconds);
    // Window runs: read the system clock (plus whatever set/advance moved it by).
    static void followSystemClock(bool follow);

    // Engine hook: a frame of realDelta seconds passed.
    static void frameAdvanced(double realDelta);
    // Back to the deterministic start (program start, tests).
    static void reset();

    // Calendar conversions.
    static CivilTime utcTime(int64_t utcSeconds);
    static CivilTime localTime(int64_t utcSeconds);
    static int64_t fromUtc(const CivilTime& t);
    static bool fromLocal(const CivilTime& t, int64_t& utcSeconds);  // false if out of range
    // Days since 1970-01-01 of the local date of an instant: equal numbers are the same day,
    // consecutive numbers are consecutive days (sign-in and lottery days).
    static int64_t localDayNumber(int64_t utcSeconds);
    static int64_t today() { return localDayNumber(now()); }

    // ISO 8601: "2026-12-24T10:00:00Z". Parsing accepts a date ("2026-12-24", local midnight),
    // a date and time with "T" or a space, optional fractional seconds, and "Z", "+hh:mm",
    // "-hh:mm" or "+hhmm" (no zone means local time). False for anything else or a field out of
    // range.
    static std::string isoText(int64_t utcSeconds);
    static bool parseIso(const std::string& text, double& utcSeconds);

    // The local date-and-time text of the profile store: "2026-12-24 11:00:00".
    static std::string localText(int64_t utcSeconds);
    static bool parseLocalText(const std::string& text, int64_t& utcSeconds);

private:
    static double systemNow();
    static inline double value_ = kDefaultStart;  // deterministic clock, or offset when following
    static inline bool followSystem_ = false;
};

}  // namespace mc
