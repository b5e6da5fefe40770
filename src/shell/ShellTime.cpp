// ShellTime: the shell's view of the platform clock: ISO 8601 text and local calendar days.
#include "shell/ShellTime.h"
#include <cmath>
#include <cstdio>
#include "platform/core/Clock.h"

namespace mc {

int64_t ShellTime::now() { return Clock::now(); }

std::string ShellTime::formatIso(int64_t epochSeconds) { return Clock::isoText(epochSeconds); }

bool ShellTime::parse(const std::string& text, int64_t& epochSeconds) {
    // A date and a time are needed: a bare date is no timestamp.
    if (text.size() < 16) return false;
    double at = 0;
    if (!Clock::parseIso(text, at)) return false;
    epochSeconds = static_cast<int64_t>(std::floor(at));
    return true;
}

std::string ShellTime::shortDate(int64_t epochSeconds) {
    const CivilTime t = Clock::localTime(epochSeconds);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

bool ShellTime::daysBetween(const std::string& a, const std::string& b, int64_t& days) {
    auto read = [](const std::string& text, int64_t& day) {
        CivilTime t;
        char tail = 0;
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &t.year, &t.month, &t.day, &tail) != 3)
            return false;
        const int64_t midnight = Clock::fromUtc(t);
        // The date must exist (fromUtc would carry 2026-02-30 into March).
        const CivilTime back = Clock::utcTime(midnight);
        if (back.year != t.year || back.month != t.month || back.day != t.day || t.month < 1 ||
            t.month > 12 || t.day < 1)
            return false;
        day = midnight / 86400;
        return true;
    };
    int64_t da = 0, db = 0;
    if (!read(a, da) || !read(b, db)) return false;
    days = db - da;
    return true;
}

}  // namespace mc
