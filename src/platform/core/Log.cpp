// The platform log: lines kept in memory (for the automation runner) and echoed to stderr.
#include "platform/core/Log.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mc {

namespace {
// Collects log lines in two in-memory lists and echoes them to stderr. Info, debug and missing
// lines all pass through emit, and missing ones also go into a second list that gives the count.
// The lists are allocated once and not freed, so code running during static destruction can still
// log.
std::vector<std::string>& allLines() {
    static auto& v = *new std::vector<std::string>;
    return v;
}
std::vector<std::string>& missLines() {
    static auto& v = *new std::vector<std::string>;
    return v;
}
bool g_echo = true;

// The environment is read once, on first use; later changes come through setDebug.
bool& debugLevel() {
    static bool on = [] {
        const char* v = std::getenv("MOTOCITY_LOG");
        return v && std::strcmp(v, "debug") == 0;
    }();
    return on;
}

// The echo flag affects stderr alone: a debug line is stored even when the debug level is off.
void emit(std::string line, bool echo = true) {
    if (g_echo && echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    allLines().push_back(std::move(line));
}
}  // namespace

void Log::info(std::string_view line) { emit(std::string(line)); }
void Log::debug(std::string_view line) { emit(std::string(line), debugLevel()); }
void Log::setDebug(bool on) { debugLevel() = on; }
bool Log::debugEnabled() { return debugLevel(); }

void Log::missing(std::string_view what) {
    std::string line = "missing ";
    line += what;
    missLines().push_back(line);
    emit(std::move(line));
}

const std::vector<std::string>& Log::lines() { return allLines(); }
size_t Log::missingCount() { return missLines().size(); }
const std::vector<std::string>& Log::missingLines() { return missLines(); }
void Log::setEcho(bool toStderr) { g_echo = toStderr; }
void Log::clear() {
    allLines().clear();
    missLines().clear();
}

}  // namespace mc
