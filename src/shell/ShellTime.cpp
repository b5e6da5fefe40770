// ShellTime: ISO 8601 text and calendar days over the platform clock.
#include "shell/ShellTime.h"
#include <cstdio>
#include <ctime>

namespace mc {

namespace {
// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool validDate(int y, int mo, int d) {
    return y >= 1970 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= 31;
}

std::tm localTm(int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

int64_t ShellTime::now() { return static_cast<int64_t>(std::time(nullptr)); }

std::string ShellTime::formatIso(int64_t s) {
    const int64_t days = s >= 0 ? s / 86400 : (s - 86399) / 86400;
    const int64_t rem = s - days * 86400;
    // Civil date from days (inverse of daysFromCivil).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m,
                  d, static_cast<int>(rem / 3600), static_cast<int>(rem / 60 % 60),
                  static_cast<int>(rem % 60));
    return buf;
}

bool ShellTime::parse(const std::string& text, int64_t& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    char sep = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s,
                    &used) != 7)
        return false;
    if ((sep != 'T' && sep != 't' && sep != ' ') || !validDate(y, mo, d) || h > 23 || mi > 59 ||
        s > 60 || h < 0 || mi < 0 || s < 0)
        return false;
    const char* rest = text.c_str() + used;
    if (*rest == '.' || *rest == ',') {  // fractions of a second are dropped
        ++rest;
        while (*rest >= '0' && *rest <= '9') ++rest;
    }
    const int64_t civil = daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) *
                              86400 +
                          h * 3600 + mi * 60 + s;
    if (*rest == 'Z' || *rest == 'z') {
        out = civil;
        return rest[1] == '\0';
    }
    if (*rest == '+' || *rest == '-') {
        int oh = 0, om = 0;
        if (std::sscanf(rest + 1, "%2d:%2d", &oh, &om) != 2 &&
            std::sscanf(rest + 1, "%2d%2d", &oh, &om) != 2)
            return false;
        if (oh > 14 || om > 59) return false;
        const int64_t offset = (oh * 3600 + om * 60) * (*rest == '+' ? 1 : -1);
        out = civil - offset;
        return true;
    }
    if (*rest != '\0') return false;
    // No zone: the older local date-and-time text.
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = static_cast<int64_t>(t);
    return true;
}

std::string ShellTime::shortDate(int64_t epochSeconds) {
    const std::tm tm = localTm(epochSeconds);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

bool ShellTime::daysBetween(const std::string& a, const std::string& b, int64_t& days) {
    int ya, ma, da, yb, mb, db;
    if (std::sscanf(a.c_str(), "%4d-%2d-%2d", &ya, &ma, &da) != 3 || !validDate(ya, ma, da))
        return false;
    if (std::sscanf(b.c_str(), "%4d-%2d-%2d", &yb, &mb, &db) != 3 || !validDate(yb, mb, db))
        return false;
    days = daysFromCivil(yb, static_cast<unsigned>(mb), static_cast<unsigned>(db)) -
           daysFromCivil(ya, static_cast<unsigned>(ma), static_cast<unsigned>(da));
    return true;
}

}  // namespace mc
