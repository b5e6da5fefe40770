// Fuzzes the automation script reader: never crashes, a refused script always says why, and a
// read script numbers its steps 1, 2, 3 ... on increasing lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/automation/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<mc::ScriptStep> steps;
    std::string error;
    if (!mc::ScriptParser::parse(text, steps, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    int lastLine = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].number != static_cast<int>(i) + 1 || steps[i].line <= lastLine) std::abort();
        lastLine = steps[i].line;
    }
    return 0;
}
