// The platform log: one line per call, written to standard error and kept in memory so the
// automation runner can look for lines. missing() marks a missing resource, node or operation
// (a failure under --strict). debug() lines are kept too but written to standard error only at
// the debug level (MOTOCITY_LOG=debug in the environment, or setDebug(true)).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mc {

class Log {
public:
    static void info(std::string_view line);
    static void debug(std::string_view line);
    static void setDebug(bool on);
    static bool debugEnabled();
    static void missing(std::string_view what);
    static const std::vector<std::string>& lines();
    static size_t missingCount();
    static const std::vector<std::string>& missingLines();
    static void setEcho(bool toStderr);
    static void clear();
};

}  // namespace mc
