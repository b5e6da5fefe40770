// The program's start: parses the command line, sets up folders, seed and services, registers
// content, runs a registered command or the first scene on the desktop or headless driver.
#pragma once
#include <functional>
#include <string>
#include "platform/drivers/LaunchOptions.h"

namespace mc {

class Launcher {
public:
    using Command = std::function<int(const LaunchOptions&, const std::string& value)>;
    // Checks a command's value before anything is opened; false with a message rejects the
    // command line (exit code 2).
    using Check = std::function<bool(const std::string& value, std::string& error)>;

    // Returns the process exit code: the engine's, a command's, 2 for a bad command line.
    static int run(int argc, char** argv, void (*registerContent)());
    // Adds a mode such as --cartest ID; it runs after services and content are ready, and its
    // return value is the exit code. May be called before run() or from registerContent.
    static void registerCommand(std::string flag, bool takesValue, std::string help, Command fn,
                                Check check = nullptr);
    // Marks a registered command that only reads the profile: its run opens the profile
    // without saving, so nothing is written, moved or backed up.
    static void setReadsProfileOnly(const std::string& flag);
    // A file (relative to the assets folder) the registered content cannot run without: a
    // folder without it is not the game's assets and the command line is rejected.
    static void requireAsset(std::string relativePath);
    // Runs after content registration, before a command or the first scene.
    static void addStartupHook(std::function<void()> hook);
    // The options of the current run.
    static const LaunchOptions& options();

    // Parses argv into out; false with a message for a bad command line. Values of flags that
    // are not built-in land in out.extra (checked against the commands later).
    static bool parse(int argc, char** argv, LaunchOptions& out, std::string& error);
    static std::string usage();
};

}  // namespace mc
