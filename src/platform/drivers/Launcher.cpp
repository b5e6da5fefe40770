// Launcher: command line, folders, seed, services, module registration, commands, first scene,
// driver loop.
#include "platform/drivers/Launcher.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>
#include "platform/automation/CoreTestScene.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/drivers/DesktopDriver.h"
#include "platform/drivers/HeadlessDriver.h"
#include "platform/drivers/ServiceInstaller.h"
#include "platform/drivers/StopSignal.h"
#include "platform/store/ProfileStore.h"
#include "platform/render/RenderTestScene.h"
#include "platform/store/StoreCommands.h"
#include "platform/store/StoreService.h"
#include "platform/ui/UiDemoScene.h"
#include "platform/vehicle/TestTrackScene.h"
#include "platform/vehicle/VehicleCommands.h"

namespace mc {

namespace {


using CommandEntry = LaunchRegistry::CommandEntry;
// Turns the command line into a finished run and an exit code. parse() fills the options without
// knowing which commands exist and keeps unknown flags in extra; once the platform and the modules
// have registered, checkCommands() accepts or rejects those flags and picks the one command to
// run. run() does the rejecting work first, then sets seed, clock and screen, opens the store,
// installs services, and hands over to a command or to a driver with a first scene. The options
// live in LaunchRegistry, so the order of these steps decides what later ones see.
const CommandEntry* findCommand(const std::string& flag) {
    return LaunchRegistry::findCommand(flag);
}

// The platform's own test scenes and commands; the game modules add theirs after these.
void registerPlatform() {
    registerCoreTestScene();
    registerRenderTestScene();
    registerTestTrackScene();
    registerUiDemoScene();
    registerStoreCommands();
    registerVehicleCommands();
}

// Accepts a whole decimal number within lo..hi and leaves out unchanged on failure. The end
// pointer must reach the terminator, so "12a" fails. strtoll clamps a number too big for it to the
// largest long long, which the range test rejects as long as hi is below that.
bool parseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Unregistered flags were taken with a tentative value; check them against the commands.
bool checkCommands(LaunchOptions& o, std::string& error) {
    for (auto& [flag, value] : o.extra) {
        const CommandEntry* c = findCommand(flag);
        if (!c) {
            error = "unknown option " + flag;
            return false;
        }
        if (c->takesValue && value.empty()) {
            error = flag + " needs a value";
            return false;
        }
        if (!c->takesValue && !value.empty()) {
            error = "unexpected argument \"" + value + "\" after " + flag;
            return false;
        }
        // The first flag that passes becomes o.command, and a second, different one fails here, so
        // at most one command survives the loop.
        if (!o.command.empty() && o.command != flag) {
            error = "only one of " + o.command + " and " + flag + " can run";
            return false;
        }
        o.command = flag;
    }
    // The command's own check runs last, when the flag is known and its value has the right shape.
    // It writes its message into error.
    if (const CommandEntry* c = o.command.empty() ? nullptr : findCommand(o.command))
        if (c->check && !c->check(o.extra[o.command], error)) return false;
    return true;
}

// The assets folder must hold the files the registered content cannot run without.
bool checkAssets(const LaunchOptions& o, std::string& error) {
    const std::string& dir = Application::assetsFolder();
    std::vector<std::string> missing;
    // The error_code overload keeps a file system error from throwing; a path that cannot be
    // examined counts as missing.
    for (const std::string& rel : LaunchRegistry::requiredAssets())
        if (std::error_code ec; !std::filesystem::is_regular_file(dir + "/" + rel, ec))
            missing.push_back(rel);
    if (missing.empty()) return true;
    // Only the first missing file is named: with three missing, the text ends "(no first-file and
    // 2 more)". The opening words depend on whether the folder came from --assets or is the
    // default.
    error = (o.assetsDir.empty() ? "the assets folder " : "--assets ") + dir +
            " does not hold the game's content (no " + missing.front() +
            (missing.size() > 1 ? " and " + std::to_string(missing.size() - 1) + " more" : "") +
            ")";
    return false;
}

// A run whose profile writes could not be saved ends with exit code 3 (unless it failed already).
int withSaveResult(int rc) {
    if (!ProfileStore::writesLost()) return rc;
    std::cerr << "motocity: the profile could not be saved\n";
    return rc == 0 ? 3 : rc;
}

// Falls through from --scene to three preferred names in this order, then to the first registered
// scene. An empty result means nothing is registered, and the caller must handle that.
std::string firstScene(const LaunchOptions& o) {
    if (!o.scene.empty()) return o.scene;
    for (const char* s : {"StartScene", "MainScene", "Freeroam"})
        if (SceneManager::isRegistered(s)) return s;
    auto all = SceneManager::registeredScenes();
    return all.empty() ? std::string() : all.front();
}

// The options a bare flag switches on (they take no value).
bool LaunchOptions::*switchOf(const std::string& flag) {
    // Each name is paired with a pointer to a LaunchOptions member, so parse() can set the field
    // through o.*on without a branch for each switch. A new bare switch needs just a row here and
    // a line in usage().
    static const std::pair<const char*, bool LaunchOptions::*> kSwitches[] = {
        {"--headless", &LaunchOptions::headless}, {"--strict", &LaunchOptions::strict},
        {"--fullscreen", &LaunchOptions::fullscreen}, {"--no-save", &LaunchOptions::noSave},
        {"--bench", &LaunchOptions::bench}};
    for (const auto& [name, field] : kSwitches)
        if (flag == name) return field;
    return nullptr;
}

}  // namespace

// Lists the built-in options, then whatever commands are registered at the time of the call. run()
// therefore registers the platform and the modules before it prints the help text.
std::string Launcher::usage() {
    std::string u =
        "usage: motocity [options]\n"
        "  --headless            run without a window (fixed frame time)\n"
        "  --script FILE         run an automation script; exit 0 passed, 1 failed, 2 unreadable\n"
        "  --strict              a missing resource, node or operation fails the script\n"
        "  --scene NAME          first scene to load (default: the start screen, StartScene)\n"
        "  --profile PATH        profile store file\n"
        "  --no-save             read the profile but never write it\n"
        "  --assets DIR          assets folder\n"
        "  --seed N              random seed\n"
        "  --max-frames N        stop after N frames\n"
        "  --lang en|zh          interface language\n"
        "  --fixed-dt S          headless (and --bench) frame time in seconds (default 1/60)\n"
        "  --window WxH          window / screen size (default 1280x720)\n"
        "  --fullscreen          full-screen window\n"
        "  --traffic on|off      road traffic (default on)\n"
        "  --bench               benchmark run: every frame advances the game by the fixed frame time\n"
        "  --clock ISO           start the clock at this instant (2026-12-24T10:00:00Z)\n"
        "  --help                this text\n";
    for (auto& c : LaunchRegistry::commands()) {
        std::string left = "  " + c.flag + (c.takesValue ? " VALUE" : "");
        // Help texts line up at column 24: "  --foo VALUE" has 13 characters and gets 11 spaces. A
        // left part of 24 or more gets a single space instead, so the flag and its help never run
        // together.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += ' ';
        u += left + c.help + "\n";
    }
    u += "exit codes: 0 done, 1 failed, 2 rejected (command line, script, profile path), 3 the\n"
         "profile could not be saved\n";
    return u;
}

bool Launcher::parse(int argc, char** argv, LaunchOptions& o, std::string& error) {
    // Skips the program name. With argc 0 both ends of the range are argv itself, which gives an
    // empty list rather than a read past the start.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        if (flag == "-h") flag = "--help";  // the one short option
        // rfind with position 0 can match only at the start, so this tests for the prefix "--".
        if (flag.rfind("--", 0) != 0) {
            error = "unexpected argument \"" + flag + "\"";
            return false;
        }
        // Splits at the first equals sign, so "--scene=a=b" gives the flag "--scene" and the value
        // "a=b".
        if (auto eq = flag.find('='); eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // Fetches the value of an option that must have one: the part after the equals sign if
        // there is one, otherwise the next argument, which it consumes by advancing i. An empty
        // value fails in both forms. The next argument is taken as it stands, even when it starts
        // with "--".
        auto need = [&](std::string& out) {
            if (inlineValue) {
                out = value;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                error = flag + " needs a value";
                return false;
            }
            if (out.empty()) {
                error = flag + " needs a value";
                return false;
            }
            return true;
        };
        // Rejects "--strict=1" and the like; a separate word after a switch is left for the next
        // pass of the loop.
        auto noValue = [&] {
            if (inlineValue) error = flag + " takes no value";
            return !inlineValue;
        };
        long long n = 0;
        if (bool LaunchOptions::*on = switchOf(flag)) {
            if (!noValue()) return false;
            o.*on = true;
        } else if (flag == "--help") {
            o.help = true;
        } else if (flag == "--script") {
            if (!need(o.script)) return false;
        } else if (flag == "--scene") {
            if (!need(o.scene)) return false;
        } else if (flag == "--profile") {
            if (!need(o.profilePath)) return false;
        } else if (flag == "--assets") {
            if (!need(o.assetsDir)) return false;
        } else if (flag == "--seed") {
            std::string v;
            if (!need(v)) return false;
            // The upper bound lies just under the largest long long, so a number that strtoll had
            // to clamp is refused instead of becoming a seed. Negative seeds are refused too,
            // which makes the cast to unsigned exact.
            if (!parseInt(v, 0, 9000000000000000000LL, n)) {
                error = "--seed needs a number, got \"" + v + "\"";
                return false;
            }
            o.seed = static_cast<uint64_t>(n);
            o.seedGiven = true;
        } else if (flag == "--max-frames") {
            std::string v;
            if (!need(v)) return false;
            // Starting at 1 leaves 0 free, which the headless driver takes as no limit. The upper
            // bound still fits a 32-bit int.
            if (!parseInt(v, 1, 2000000000, n)) {
                error = "--max-frames needs a positive number, got \"" + v + "\"";
                return false;
            }
            o.maxFrames = static_cast<int>(n);
        } else if (flag == "--lang") {
            if (!need(o.lang)) return false;
            o.langGiven = true;
            if (o.lang != "en" && o.lang != "zh") {
                error = "--lang takes en or zh, got \"" + o.lang + "\"";
                return false;
            }
        } else if (flag == "--fixed-dt") {
            std::string v;
            if (!need(v)) return false;
            char* end = nullptr;
            double d = std::strtod(v.c_str(), &end);
            // Written as a negated range so that "nan", which strtod accepts, fails as well: every
            // comparison with it is false.
            if (*end != '\0' || !(d > 0 && d <= 1)) {
                error = "--fixed-dt needs seconds in (0, 1], got \"" + v + "\"";
                return false;
            }
            o.fixedDt = static_cast<float>(d);
        } else if (flag == "--window") {
            std::string v;
            if (!need(v)) return false;
            auto x = v.find('x');
            long long w = 0, h = 0;
            // "1280x720" is cut at the first x into 1280 and 720. A missing side, as in "1280x",
            // becomes an empty string, which parseInt refuses. Each side must be 16 to 16384.
            if (x == std::string::npos || !parseInt(v.substr(0, x), 16, 16384, w) ||
                !parseInt(v.substr(x + 1), 16, 16384, h)) {
                error = "--window needs WxH, got \"" + v + "\"";
                return false;
            }
            o.windowW = static_cast<int>(w);
            o.windowH = static_cast<int>(h);
            o.windowGiven = true;
        } else if (flag == "--traffic") {
            std::string v;
            if (!need(v)) return false;
            if (v != "on" && v != "off") {
                error = "--traffic takes on or off, got \"" + v + "\"";
                return false;
            }
            o.traffic = v == "on";
        } else if (flag == "--clock") {
            std::string v;
            if (!need(v)) return false;
            if (!Clock::parseIso(v, o.clockStart)) {
                error = "--clock needs an ISO 8601 date and time, got \"" + v + "\"";
                return false;
            }
            o.clockGiven = true;
        } else if (const CommandEntry* c = findCommand(flag)) {
            // A command already registered can be checked at once, so its value is required or
            // refused here rather than guessed.
            if (c->takesValue && !need(value)) return false;
            if (!c->takesValue && !noValue()) return false;
            o.extra[flag] = c->takesValue ? value : "";
        } else {
            // Not known yet: a command registered with the content may claim it.
            if (!inlineValue && i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                value = args[++i];
            // In "--foo 3" the 3 is kept as a tentative value; in "--foo --strict" the value stays
            // empty and --strict is parsed next. "--foo=" also stores an empty value, so
            // checkCommands() treats it like a bare flag. Repeating a flag keeps the last value.
            o.extra[flag] = value;
        }
    }
    return true;
}

int Launcher::run(int argc, char** argv, void (*registerModules)()) {
    // This is the registry's own object, not a copy. It is reset first so that nothing from an
    // earlier call remains.
    LaunchOptions& o = LaunchRegistry::mutableOptions();
    o = LaunchOptions{};
    std::string error;
    if (!parse(argc, argv, o, error)) {
        std::cerr << "motocity: " << error << "\n" << usage();
        return 2;
    }
    if (o.help) {
        // Every command the platform and the modules offer, without opening a store or device.
        registerPlatform();
        if (registerModules) registerModules();
        std::cout << usage();
        return 0;
    }
    // Must come before checkAssets(), which reads the folder back from Application.
    Application::setAssetsFolder(o.assetsDir.empty() ? Application::defaultAssetsFolder()
                                                     : o.assetsDir);
    // Everything that can reject the command line runs before any file or device is touched.
    registerPlatform();
    if (registerModules) registerModules();
    if (!checkCommands(o, error) || !checkAssets(o, error)) {
        std::cerr << "motocity: " << error << "\n" << usage();
        return 2;
    }
    // Scene names can be checked only now, since the modules have just added theirs.
    if (!o.scene.empty() && !SceneManager::isRegistered(o.scene)) {
        std::cerr << "motocity: unknown scene \"" << o.scene << "\"\n";
        return 2;
    }
    std::unique_ptr<ScriptRunner> runner;
    if (!o.script.empty()) {
        // The script is read before the store opens, so an unreadable one ends with 2 and leaves
        // nothing to shut down.
        runner = std::make_unique<ScriptRunner>();
        runner->setStrict(o.strict);
        if (!runner->loadFile(o.script)) {
            std::cerr << runner->message() << "\n";
            return 2;
        }
    }
    const CommandEntry* command = o.command.empty() ? nullptr : findCommand(o.command);
    // A command that only reads the profile opens it itself: no folder is made, no service or
    // device is started.
    if (command && command->readsProfileOnly) {
        // noSave is set before the command sees the options. Returning directly, without a
        // shutdown, fits because no service has been added yet.
        o.noSave = true;
        return command->fn(o, o.extra[o.command]);
    }
    // Only a windowed run without a script and without --seed gets a varying seed. Headless and
    // scripted runs keep the seed in the options, so they draw the same random sequence each time.
    if (!o.seedGiven && !o.headless && o.script.empty())
        o.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Random::seed(o.seed);
    Application::setScreenSize(o.windowW, o.windowH);
    // Set before the services are installed, so code that asks Application during their setup
    // already gets the headless answer.
    if (o.headless) Application::setHeadless(true);
    // Headless runs keep the deterministic clock; a window run starts it at the real time.
    Clock::reset();
    Clock::followSystemClock(!o.headless);
    // Applied after the reset, so that the requested instant is the one that stays.
    if (o.clockGiven) Clock::set(o.clockStart);

    StopSignal::install();  // from here on SIGINT / SIGTERM end the run at a frame's end
    // The store service goes in ahead of the others because the next check asks for the active
    // profile's outcome.
    Engine::instance().addService(makeStoreService(o));
    // A profile path that holds something else is never used: say what is there and stop
    // before any device opens.
    if (ProfileStore::active().outcome() == ProfileStore::Outcome::NotOurs && !o.noSave) {
        std::cerr << "motocity: " << ProfileStore::active().finding()
                  << ". Give another --profile, or --no-save to play without saving.\n";
        // The store service is already added at this point, so this exit has to go through
        // shutdown, unlike the earlier ones.
        Engine::instance().shutdown();
        return 2;
    }
    Application::dataFolder();  // default: $XDG_DATA_HOME/motocity or ~/.local/share/motocity
    installServices(o);
    LaunchRegistry::runStartupHooks();

    if (command) {
        StopSignal::release();  // a command has no frame loop to stop at
        // The command runs with the store, services and startup hooks in place, but no scene is
        // loaded and no driver is made.
        int rc = command->fn(o, o.extra[o.command]);
        Engine::instance().shutdown();
        return withSaveResult(rc);
    }

    std::string scene = firstScene(o);
    if (scene.empty())
        Log::info("no scene registered");
    else
        SceneManager::load(scene);

    std::unique_ptr<Driver> driver;
    if (o.headless)
        driver = std::make_unique<HeadlessDriver>(o);
    else
        driver = makeDesktopDriver(o);
    // The driver calls this before each engine frame. On a stop signal it returns before the
    // script's tick, so no further script step starts once the run is ending.
    int rc = driver->run([&] {
        // A stop signal ends the game between two frames, as closing the window does, so
        // that the scene keeps what it has not saved yet.
        if (StopSignal::received()) {
            Engine::instance().requestQuit(0);
            return;
        }
        if (runner) runner->tick();
    });
    // The signal is tested first because it also leads to a quit request; in the other order, a
    // stopped script would be reported as the game quitting.
    if (int sig = StopSignal::received()) {
        // Ended as asked, like closing the window: what the game had not saved yet is saved.
        if (runner && !runner->finished())
            std::cerr << "script " << o.script << ": stopped by " << StopSignal::name(sig)
                      << " before its last step\n";
        else
            std::cerr << "motocity: stopped by " << StopSignal::name(sig) << "\n";
    } else if (runner && !runner->finished() && Engine::instance().quitRequested()) {
        // The game itself ended (its Quit button, the window closed): that is the run's end.
        std::cerr << "script " << o.script << ": the game quit before its last step\n";
    } else if (runner && !runner->finished()) {
        // The frame limit came first.
        std::cerr << "script " << o.script << ": stopped by --max-frames before its last step\n";
        // No quit was requested here, so the engine's exit code would not show that the script is
        // incomplete. A script that needs 500 frames under --max-frames 300 therefore ends with 1.
        rc = 1;
    }
    // Shutdown comes before the lost-write check, so a profile write that fails during shutdown
    // still counts towards the exit code.
    Engine::instance().shutdown();
    return withSaveResult(rc);
}

}  // namespace mc
