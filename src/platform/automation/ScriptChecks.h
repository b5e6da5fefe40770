// Evaluates the expectations of automation steps (profile values, targets, scene, time scale).
// Each check returns true when it holds, else fills `expected` and `got` for the message.
#pragma once
#include <string>
#include "platform/automation/ScriptStep.h"

namespace mc {

class ScriptChecks {
public:
    static bool profile(const ScriptStep& s, std::string& expected, std::string& got);
    static bool target(const ScriptStep& s, std::string& expected, std::string& got);
    static std::string format(double v);
    static std::string format(Color c);
};

}  // namespace mc
