// The program's start: parses the command line, sets up folders, seed and services, registers
// the platform's own scenes and commands and then the game modules' (registerModules), runs a
// registered command (LaunchRegistry) or the first scene on the desktop or headless driver.
#pragma once
#include <string>
#include "platform/core/LaunchOptions.h"

namespace mc {

class Launcher {
public:
    // Returns the process exit code: the engine's, a command's, 2 for a bad command line.
    static int run(int argc, char** argv, void (*registerModules)());

    // Parses argv into out; false with a message for a bad command line. Values of flags that
    // are not built-in land in out.extra (checked against the commands later).
    static bool parse(int argc, char** argv, LaunchOptions& out, std::string& error);
    static std::string usage();
};

}  // namespace mc
