// Reads automation scripts: one JSON object per line, blank lines and "#" lines skipped.
#pragma once
#include <cstddef>
#include <string>
#include <vector>
#include "platform/automation/ScriptStep.h"

namespace mc {

class ScriptParser {
public:
    // Bounds of what is read: a whole script and one line of it.
    static constexpr size_t kMaxScriptBytes = 16u << 20;
    static constexpr size_t kMaxLineBytes = 1u << 20;
    // An empty or comments-only script, a NUL byte or a line over the bound is an error.
    // False with a message naming the line and the reason for a script that cannot be read.
    static bool parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
};

}  // namespace mc
