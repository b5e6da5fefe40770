// LaunchRegistry: what the modules offer the launcher and read from it, kept below every module
// so that none of them calls up into the drivers. Modules register commands ("--cartest ID",
// "--profile-dump") and start-up hooks from their entry points; the launcher parses the command
// line into options(), runs the hooks after registration, then a command or the first scene.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/core/LaunchOptions.h"

namespace mc {

class LaunchRegistry {
public:
    // Returns the process exit code of the run.
    using Command = std::function<int(const LaunchOptions&, const std::string& value)>;
    struct CommandEntry {
        std::string flag;  // "--cartest"
        bool takesValue = false;
        std::string help;
        Command fn;
    };

    // Adds or replaces a mode such as --cartest ID; it runs after services and content are ready.
    static void registerCommand(std::string flag, bool takesValue, std::string help, Command fn);
    static const CommandEntry* findCommand(const std::string& flag);
    static const std::vector<CommandEntry>& commands();

    // Runs once after every module registered, before a command or the first scene.
    static void addStartupHook(std::function<void()> hook);
    static void runStartupHooks();

    // The options of the current run (defaults outside a launched run).
    static const LaunchOptions& options();
    static LaunchOptions& mutableOptions();  // the launcher's, while it parses

    // Forgets commands and hooks (tests).
    static void clear();
};

}  // namespace mc
