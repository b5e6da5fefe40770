// Runs a script text on the CoreTest scene in process: its exit code and message (2 and the
// parser's message for a script that cannot be read), and the program's exit code for a
// command line.
#pragma once
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include "platform/automation/CoreTestScene.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/drivers/HeadlessDriver.h"
#include "platform/physics/PhysicsService.h"

namespace mc {

struct ScriptResult {
    int code;
    std::string message;
};

inline ScriptResult runScript(const std::string& text, bool strict = false) {
    Engine::resetAll();
    Log::setEcho(false);
    Log::clear();
    registerCoreTestScene();
    Engine::instance().addService(std::make_unique<PhysicsService>());
    ScriptRunner runner;
    runner.setStrict(strict);
    if (!runner.loadText(text)) return {2, runner.message()};
    LaunchOptions o;
    o.maxFrames = 100000;
    HeadlessDriver driver(o);
    int code = driver.run([&] { runner.tick(); });
    Engine::resetAll();
    return {code, runner.message()};
}

// The exit code of the program run with args (output to err when given, else dropped).
inline int runProgram(const std::string& args, const std::string& err = "/dev/null") {
    const std::string cmd =
        std::string(MC_MOTOCITY_EXE) + " " + args + " > /dev/null 2> " + err;
    const int s = std::system(cmd.c_str());
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
}

}  // namespace mc
