// Reads automation scripts: one JSON object per line, blank lines and "#" lines skipped.
#pragma once
#include <string>
#include <vector>
#include "platform/automation/ScriptStep.h"

namespace mc {

class ScriptParser {
public:
    // False with a message naming the line and the reason for a script that cannot be read.
    static bool parse(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);
};

}  // namespace mc
