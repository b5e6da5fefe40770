// Clock: deterministic or system wall time, UTC and local calendar conversions, ISO 8601 text.
// Sections: the instant · UTC calendar arithmetic · local time (process time zone) · text.
#include "platform/core/Clock.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace mc {

// ---- the instant ------------------------------------------------------------------------------

double Clock::systemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// value_ has two meanings: while following the system clock it is an offset added to real time,
// otherwise it is the instant itself.
double Clock::nowExact() { return followSystem_ ? systemNow() + value_ : value_; }

// Floor and not truncation, so that times before 1970 round the same way: -0.5 gives -1, not 0.
int64_t Clock::now() { return static_cast<int64_t>(std::floor(nowExact())); }

void Clock::set(double utcSeconds) {
    // A NaN or infinity is ignored, because once in value_ it would survive every later addition.
    if (!std::isfinite(utcSeconds)) return;
    value_ = followSystem_ ? utcSeconds - systemNow() : utcSeconds;
}

void Clock::advance(double seconds) {
    // Correct in both modes, since moving the offset moves the instant by as much. Negative
    // seconds go back.
    if (std::isfinite(seconds)) value_ += seconds;
}

void Clock::followSystemClock(bool follow) {
    // Without this, asking again to follow would reset value_ and lose an offset made by set() or
    // advance().
    if (follow == followSystem_) return;
    // Read before the flag changes, because nowExact() interprets value_ by that flag.
    const double at = nowExact();
    followSystem_ = follow;
    // Starting to follow begins at the real time; stopping keeps the instant it showed.
    value_ = follow ? 0.0 : at;
}

void Clock::frameAdvanced(double realDelta) {
    // While following, the system clock already moves the time, so adding the frame would count it
    // twice.
    if (!followSystem_ && std::isfinite(realDelta) && realDelta > 0) value_ += realDelta;
}

void Clock::reset() {
    followSystem_ = false;
    value_ = static_cast<double>(kDefaultStart);
}

// ---- UTC calendar arithmetic (proleptic Gregorian, any year) ----------------------------------

namespace {
// C++ division rounds toward zero; this rounds down. For -1 and 86400 it gives -1, the day before
// the epoch, where plain division gives 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01. Years are counted from March, so the leap day falls at a year's end, in
// eras of 400 years or 146097 days. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and
// doe 135080; 584388 + 135080 - 719468 is 0.
int64_t daysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil().
void civilFromDays(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far in the era before dividing, so that the last day of a
    // leap year doesn't spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the previous March-based year, so the calendar year is one
    // more.
    y = yoe + era * 400 + (m <= 2);
}

bool leap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int64_t y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Second 60 is accepted for leap seconds. The month is tested before the day because daysInMonth()
// indexes its table with it.
bool validCivil(const CivilTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= daysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 60;
}
}  // namespace

CivilTime Clock::utcTime(int64_t s) {
    // Rounding down keeps rest between 0 and 86399 for negative times too: -1 gives day -1 and
    // rest 86399, so 1969-12-31 23:59:59.
    const int64_t days = floorDiv(s, 86400);
    const int64_t rest = s - days * 86400;
    CivilTime t;
    int64_t y = 0;
    civilFromDays(days, y, t.month, t.day);
    t.year = static_cast<int>(y);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    const int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday
    // The remainder is negative for days before -4: day -5 gives -1, which becomes 6, a Saturday.
    t.weekday = static_cast<int>(w < 0 ? w + 7 : w);
    return t;
}

// Doesn't check the fields; a second of 60 simply becomes the first second of the next minute.
int64_t Clock::fromUtc(const CivilTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 +
           t.second;
}

// ---- local time (the process's time zone) -----------------------------------------------------

CivilTime Clock::localTime(int64_t s) {
    std::time_t tt = static_cast<std::time_t>(s);
    std::tm tm{};
    // A time the C library can't convert is shown in UTC instead.
    if (!localtime_r(&tt, &tm)) return utcTime(s);
    CivilTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.weekday = tm.tm_wday;
    return t;
}

bool Clock::fromLocal(const CivilTime& t, int64_t& utcSeconds) {
    if (!validCivil(t)) return false;
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // Leaves it to mktime to decide whether daylight saving time applies at that date.
    tm.tm_isdst = -1;
    const std::time_t r = std::mktime(&tm);
    if (r == static_cast<std::time_t>(-1)) {
        // -1 is also one second before the epoch: tell it apart by the fields mktime wrote.
        CivilTime back = localTime(-1);
        if (back.year != t.year || back.month != t.month || back.day != t.day ||
            back.hour != t.hour || back.minute != t.minute || back.second != t.second)
            return false;
    }
    utcSeconds = static_cast<int64_t>(r);
    return true;
}

int64_t Clock::localDayNumber(int64_t s) {
    // Numbers the local calendar day, so neighbouring dates differ by 1 even when a clock change
    // makes a day 23 or 25 hours long.
    const CivilTime t = localTime(s);
    return daysFromCivil(t.year, t.month, t.day);
}

// ---- text -------------------------------------------------------------------------------------

namespace {
// Reads exactly n digits at p.
bool digits(const char*& p, int n, int& out) {
    out = 0;
    for (int i = 0; i < n; ++i) {
        // The terminating NUL is no digit, so a short text stops here before anything past its end
        // is read. p moves only when all n digits are there.
        if (p[i] < '0' || p[i] > '9') return false;
        out = out * 10 + (p[i] - '0');
    }
    p += n;
    return true;
}

// "YYYY-MM-DD<between>hh:mm:ss<suffix>"
std::string civilText(const CivilTime& t, char between, const char* suffix) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d%c%02d:%02d:%02d%s", t.year, t.month, t.day,
                  between, t.hour, t.minute, t.second, suffix);
    return buf;
}
}  // namespace

std::string Clock::isoText(int64_t s) { return civilText(utcTime(s), 'T', "Z"); }

// Takes a date, optionally a time with seconds and a fraction, and optionally a zone. utcSeconds
// is written only on success.
bool Clock::parseIso(const std::string& text, double& utcSeconds) {
    const char* p = text.c_str();
    CivilTime t;
    if (!digits(p, 4, t.year) || *p++ != '-' || !digits(p, 2, t.month) || *p++ != '-' ||
        !digits(p, 2, t.day))
        return false;
    double fraction = 0;
    if (*p == 'T' || *p == ' ') {
        ++p;
        if (!digits(p, 2, t.hour) || *p++ != ':' || !digits(p, 2, t.minute)) return false;
        if (*p == ':') {
            ++p;
            if (!digits(p, 2, t.second)) return false;
            if (*p == '.' || *p == ',') {
                ++p;
                double scale = 0.1;
                if (*p < '0' || *p > '9') return false;
                while (*p >= '0' && *p <= '9') {
                    fraction += (*p++ - '0') * scale;
                    scale *= 0.1;
                }
            }
        }
    }
    if (!validCivil(t)) return false;
    // Text without a zone is read as local time; a date alone means local midnight.
    if (*p == '\0') {
        int64_t local = 0;
        if (!fromLocal(t, local)) return false;
        utcSeconds = static_cast<double>(local) + fraction;
        return true;
    }
    int offset = 0;  // seconds east of UTC
    if (*p == 'Z' || *p == 'z') {
        ++p;
    } else if (*p == '+' || *p == '-') {
        const int sign = *p++ == '-' ? -1 : 1;
        int hh = 0, mm = 0;
        if (!digits(p, 2, hh)) return false;
        // The colon and the minutes are optional, so +02, +0200 and +02:00 mean the same.
        if (*p == ':') ++p;
        if (*p != '\0' && !digits(p, 2, mm)) return false;
        if (hh > 23 || mm > 59) return false;
        offset = sign * (hh * 3600 + mm * 60);
    } else {
        return false;
    }
    if (*p != '\0') return false;
    // The offset is east of UTC and so is subtracted: 12:00+02:00 is 10:00 UTC.
    utcSeconds = static_cast<double>(fromUtc(t) - offset) + fraction;
    return true;
}

std::string Clock::localText(int64_t s) { return civilText(localTime(s), ' ', ""); }

bool Clock::parseLocalText(const std::string& text, int64_t& utcSeconds) {
    CivilTime t;
    char tail = 0;
    // The extra %c catches anything after the seconds: it makes the count 7, so the text is
    // refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6)
        return false;
    // sscanf accepts numbers of any size; fromLocal() refuses those outside the calendar.
    return fromLocal(t, utcSeconds);
}

}  // namespace mc
