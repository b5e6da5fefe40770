// The command line of a run, as parsed by the launcher and read through LaunchRegistry by the
// modules (traffic, language, drivers, the automation runner, commands).
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace mc {

struct LaunchOptions {
    bool headless = false;
    std::string script;       // automation script (--script FILE)
    bool strict = false;      // missing resources, nodes or operations fail the script
    std::string scene;        // first scene (--scene NAME)
    std::string profilePath;  // profile store file (--profile PATH); empty = data folder
    bool noSave = false;      // --no-save: read the profile, never write it
    std::string assetsDir;    // assets folder (--assets DIR); empty = default
    uint64_t seed = 0;
    bool seedGiven = false;
    int maxFrames = 0;             // 0 = no limit
    std::string lang = "en";       // "en" or "zh"
    bool langGiven = false;        // --lang was on the command line (else the remembered one)
    float fixedDt = 1.0f / 60.0f;  // headless frame time in real seconds
    int windowW = 1280;
    int windowH = 720;
    bool windowGiven = false;
    bool fullscreen = false;
    bool traffic = true;
    bool bench = false;
    bool help = false;
    bool clockGiven = false;  // --clock ISO: the platform clock's start instant
    double clockStart = 0;    // UTC seconds
    // Values of registered commands ("--cartest" -> "010"); flags without a value map to "".
    std::map<std::string, std::string> extra;
    std::string command;  // the registered command to run, if any
};

}  // namespace mc
