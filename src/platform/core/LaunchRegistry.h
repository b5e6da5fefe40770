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
    // Checks a command's value before any file or device is opened; false with a message
    // rejects the command line (exit code 2).
    using Check = std::function<bool(const std::string& value, std::string& error)>;
    struct CommandEntry {
        std::string flag;  // "--cartest"
        bool takesValue = false;
        std::string help;
        Command fn;
        Check check;
        bool readsProfileOnly = false;  // only reads the profile: runs before any service starts
    };

    // Adds or replaces a mode such as --cartest ID; it runs after services and content are ready.
    static void registerCommand(std::string flag, bool takesValue, std::string help, Command fn,
                                Check check = nullptr);
    // Marks a registered command that only reads the profile: nothing is written, moved or
    // backed up in its run.
    static void setReadsProfileOnly(const std::string& flag);
    // A file (relative to the assets folder) the registered content cannot run without: a
    // folder without it is not the game's assets and the command line is rejected.
    static void requireAsset(std::string relativePath);
    static const std::vector<std::string>& requiredAssets();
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
