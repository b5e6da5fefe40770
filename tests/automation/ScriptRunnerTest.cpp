// The automation runner on the CoreTest scene, in process: exit codes, messages, timing.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "platform/automation/CoreTestScene.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineService.h"
#include "platform/core/Node.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/drivers/HeadlessDriver.h"
#include "automation/ScriptHarness.h"

namespace mc {

// Runs scripts on the CoreTest scene and checks exit code and message, then the same contract on
// the built program. Most cases pass through runScript, which resets the engine, registers the
// scene and ticks the runner from a HeadlessDriver until the run ends. Tests that must look
// between frames or add a service of their own build a ScriptRunner directly, and have to reset
// the engine themselves. The last three tests start the program through the shell and read its
// exit status and output files.
TEST(ScriptRunner, ScriptsOnTheCoreTestScene) {
    struct Case {
        const char* name;
        const char* script;
        // 0 when the script passes or quits, 1 when a step fails while running, 2 when loadText
        // refuses the text. With 2 no step has run, so those scripts need no scene step first.
        int code;
        const char* message;  // part of the message ("" for none)
    };
    const Case cases[] = {
        {"click and texts",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "# comment and blank lines are skipped\n\n"
         "{\"do\":\"expect\",\"target\":\"CoreTestProbe\",\"text\":\"clicks 0\"}\n"
         "{\"do\":\"click\",\"target\":\"Panel\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel\",\"text\":\"clicks 1\",\"enabled\":true}\n"
         "{\"do\":\"expect\",\"log\":\"CoreTest ready\"}\n"
         "{\"do\":\"expect\",\"scene\":\"CoreTest\"}\n",
         0, ""},
        {"operations, active and position",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel/Box\",\"active\":true}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n"
         "{\"do\":\"expect\",\"target\":\"Box\",\"active\":false}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"MoveMover\",\"args\":[4]}\n"
         "{\"do\":\"wait_until\",\"target\":\"Mover\",\"position\":[4,0,0],\"tol\":0.001,\"timeout\":2}\n",
         0, ""},
        {"a path may skip the groups between its names",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel/Lid\",\"active\":true}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel/Box/Lid\",\"active\":false}\n",
         0, ""},
        {"a path keeps the order of its names",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"expect\",\"target\":\"Box/Panel/Lid\",\"active\":true}\n",
         1, "expected target Box/Panel/Lid present, got missing"},
        {"steps on nodes wait until a loading scene has started",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"click\",\"target\":\"Panel\"}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"Reload\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel\",\"text\":\"clicks 0\"}\n",
         0, ""},
        {"a scene that hands over as it starts has started",
         "{\"do\":\"scene\",\"name\":\"CoreTestHandOver\"}\n"
         "{\"do\":\"expect\",\"target\":\"Panel\",\"text\":\"clicks 0\"}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"Reload\"}\n"
         "{\"do\":\"wait_until\",\"scene\":\"CoreTest\",\"timeout\":1}\n"
         "{\"do\":\"scene\",\"name\":\"CoreTestHandOver\",\"timeout\":1}\n"
         "{\"do\":\"wait_until\",\"scene\":\"CoreTestHandOver\",\"timeout\":1}\n",
         1, "step 6 (line 6): expected scene CoreTestHandOver started within 1 s"},
        {"game waits stand still at time scale 0, real waits go on",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"Pause\",\"args\":[true]}\n"
         "{\"do\":\"expect\",\"time_scale\":0}\n"
         "{\"do\":\"wait\",\"real\":0.5}\n"
         "{\"do\":\"wait\",\"frames\":3}\n"
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"MoveMover\",\"args\":[1]}\n"
         "{\"do\":\"wait\",\"real\":1}\n"
         "{\"do\":\"expect\",\"target\":\"Mover\",\"position\":[0,0,0]}\n",
         0, ""},
        {"failed expectation names step and line",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "\n"
         "{\"do\":\"expect\",\"target\":\"Panel\",\"text\":\"clicks 5\"}\n",
         1, "step 2 (line 3): expected target Panel text \"clicks 5\", got \"clicks 0\""},
        {"wait_until timeout",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"wait_until\",\"target\":\"Box\",\"active\":false,\"timeout\":0.5}\n",
         1, "step 2 (line 2)"},
        {"a missing node is not shown",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"expect\",\"target\":\"Nowhere\",\"active\":false}\n"
         "{\"do\":\"expect\",\"target\":\"Nowhere\",\"active\":false,\"text\":\"x\"}\n",
         1, "step 3 (line 3): expected target Nowhere present, got missing"},
        {"missing target",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n{\"do\":\"click\",\"target\":\"Nowhere\"}\n", 1,
         "expected target Nowhere present, got missing"},
        {"unknown operation",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"Fly\"}\n",
         1, "operation Fly"},
        {"move to a node and to a point; a body rests or runs forward",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"move\",\"target\":\"Mover\",\"to\":\"Spot\"}\n"
         "{\"do\":\"expect\",\"target\":\"Mover\",\"position\":[3,2,-5],\"tol\":0.001}\n"
         "{\"do\":\"move\",\"target\":\"Ball\",\"position\":[0,10,0]}\n"
         "{\"do\":\"wait\",\"seconds\":1}\n"
         "{\"do\":\"expect\",\"target\":\"Ball\",\"position\":[0,10,0],\"tol\":0.01}\n"
         "{\"do\":\"move\",\"target\":\"Ball\",\"position\":[0,10,0],\"speed\":36}\n"
         "{\"do\":\"wait\",\"seconds\":1}\n"
         "{\"do\":\"expect\",\"target\":\"Ball\",\"position\":[10,10,0],\"tol\":0.2}\n",
         0, ""},
        {"move to a missing node",
         "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
         "{\"do\":\"move\",\"target\":\"Mover\",\"to\":\"Nowhere\"}\n",
         1, "expected node Nowhere to move to, got missing"},
        {"move needs a place", "{\"do\":\"move\",\"target\":\"Mover\"}\n", 2,
         "line 1: move needs either \"to\" or \"position\""},
        {"quit ends early", "{\"do\":\"quit\"}\n{\"do\":\"expect\",\"scene\":\"Elsewhere\"}\n", 0,
         ""},
        {"bad json", "{\"do\":\"wait\",\"frames\":1}\n{\"do\":\n", 2, "line 2"},
        {"unknown step", "\n{\"do\":\"fly\"}\n", 2, "line 2: unknown step \"fly\""},
        {"wrong type", "{\"do\":\"wait\",\"seconds\":\"long\"}\n", 2,
         "line 1: \"seconds\" must be a number"},
        {"missing field", "{\"do\":\"click\"}\n", 2, "line 1: missing field \"target\""},
        {"unknown field", "{\"do\":\"click\",\"target\":\"a\",\"tagret\":1}\n", 2,
         "unknown field \"tagret\""},
        {"unknown key", "{\"do\":\"key\",\"key\":\"Hyper\"}\n", 2, "unknown key"},
        {"clock needs one of set and advance", "{\"do\":\"clock\"}\n", 2,
         "clock needs exactly one of"},
        {"clock with both", "{\"do\":\"clock\",\"set\":\"2026-12-24T10:00:00Z\",\"advance\":1}\n",
         2, "clock needs exactly one of"},
        {"clock set needs ISO text", "{\"do\":\"clock\",\"set\":\"Christmas\"}\n", 2,
         "line 1: \"set\" must be an ISO 8601 date and time"},
        {"clock advance needs a number", "{\"do\":\"clock\",\"advance\":\"1h\"}\n", 2,
         "\"advance\" must be a number"},
    };
    for (const auto& c : cases) {
        // Each case gets a new engine and scene, so clicks and toggles of one script do not reach
        // the next.
        ScriptResult r = runScript(c.script);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.message;
        // An empty expected message is found at position 0 of any text, so those cases check the
        // code alone.
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.name << ": " << r.message;
    }
}

// Ticks the runner by hand instead of using a driver, so the clock can be read between two frames.
// Steps run on within one tick until a wait holds them back.
TEST(ScriptRunner, ClockStepsSetAndMoveThePlatformClockInTheirFrame) {
    Engine::resetAll();
    ScriptRunner runner;
    ASSERT_TRUE(runner.loadText(
        "{\"do\":\"clock\",\"set\":\"2026-12-24T10:00:00Z\"}\n"
        "{\"do\":\"clock\",\"advance\":960}\n"
        "{\"do\":\"wait\",\"frames\":1}\n"
        "{\"do\":\"clock\",\"advance\":-60}\n"
        "{\"do\":\"wait\",\"frames\":1}\n"));
    // Sets 10:00:00 and adds 960 seconds, which is 16 minutes, then stops at the first wait.
    runner.tick();  // both clock steps run before the first frame
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-12-24T10:16:00Z");
    Engine::instance().runFrame(0.5f);  // the frames' real time moves the clock on
    // The one-frame wait is now over, so this tick takes back 60 seconds and stops at the second
    // wait.
    runner.tick();
    // The sum rebuilds the expected time from the default start: 357 days on and two hours back is
    // 2026-12-24 10:00, which puts that start at noon on 2026-01-01. Then come +960, -60 and the
    // frame's 0.5, giving 10:15:00.5. isoText above shows whole seconds, so the half second is
    // checked on nowExact.
    EXPECT_NEAR(Clock::nowExact(), Clock::kDefaultStart + 357 * 86400.0 - 7200 + 960 - 60 + 0.5,
                1e-6);
    Engine::resetAll();
}

TEST(ScriptRunner, StrictFailsOnAMissingLine) {
    const char* script =
        "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
        "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n";
    // An ordinary script passes in strict mode, so the 1 below comes from the unknown scene and
    // not from the flag itself.
    EXPECT_EQ(runScript(script, true).code, 0);
    ScriptResult r = runScript("{\"do\":\"scene\",\"name\":\"Nowhere\"}\n", true);
    EXPECT_EQ(r.code, 1);
}

// Stands in for the renderer: a requested picture is "taken" at the next draw, recording
// whether the probe's box was shown then.
class PictureTaker final : public EngineService {
public:
    const char* serviceName() const override { return "PictureTaker"; }
    // Only notes the path; the picture is made in render. A second request before the next draw
    // would replace the first, so the runner has to let a frame be drawn between two screenshot
    // steps.
    bool screenshot(const std::string& path) override {
        requested_ = path;
        return true;
    }
    void render() override {
        // Most frames have no request and must add no entry, or the list would no longer line up
        // with the screenshot steps.
        if (requested_.empty()) return;
        std::ofstream(requested_) << "picture";
        // Clearing the path makes one request yield one picture.
        requested_.clear();
        Node* box = Node::findByName("Box");
        // Looks at the box at draw time, through its parents as well; a box that is not found
        // counts as not shown.
        boxShownInPictures.push_back(box && box->activeInHierarchy());
    }
    // Static because the engine owns the service and the test reads the list after resetAll. It
    // outlives a test for the same reason, so it has to be cleared before use.
    static inline std::vector<bool> boxShownInPictures;

private:
    // Empty means that no picture is waiting to be taken.
    std::string requested_;
};

// The script takes a picture, hides the box, takes another and shows the box again. If the runner
// went on to the toggle before the frame was drawn, the first picture would record false instead
// of true. runScript is not used here, since the PictureTaker has to be added before the driver
// runs.
TEST(ScriptRunner, AScreenshotShowsTheStateBeforeTheNextStep) {
    Engine::resetAll();
    Log::setEcho(false);
    registerCoreTestScene();
    PictureTaker::boxShownInPictures.clear();
    Engine::instance().addService(std::make_unique<PictureTaker>());
    const std::string shown = std::string(MC_TEST_BINARY_DIR) + "/shown.png",
                      hidden = std::string(MC_TEST_BINARY_DIR) + "/hidden.png";
    ScriptRunner runner;
    ASSERT_TRUE(
        runner.loadText("{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
                        "{\"do\":\"screenshot\",\"file\":\"" + shown + "\"}\n"
                        "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n"
                        "{\"do\":\"screenshot\",\"file\":\"" + hidden + "\"}\n"
                        "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n"));
    LaunchOptions o;
    o.maxFrames = 1000;
    HeadlessDriver driver(o);
    EXPECT_EQ(driver.run([&] { runner.tick(); }), 0);
    Engine::resetAll();
    // Exactly two entries in this order: one picture per request, each with the state that held
    // when its step ran.
    EXPECT_EQ(PictureTaker::boxShownInPictures, (std::vector<bool>{true, false}));
}

TEST(ScriptRunner, BrokenScriptMakesTheProgramExitTwoNamingTheLine) {
    std::string dir = MC_TEST_BINARY_DIR;
    std::string script = dir + "/broken_script.jsonl";
    std::ofstream(script)
        << "# a comment\n{\"do\":\"wait\",\"frames\":1}\n{\"do\":\"expect\",\"target\":}\n";
    std::string err = dir + "/broken_script.err";
    std::string cmd = std::string(MC_MOTOCITY_EXE) + " --headless --script " + script +
                      " --profile " + dir + "/broken_script.db 2> " + err + " > /dev/null";
    int status = std::system(cmd.c_str());
    // WEXITSTATUS means something only after a normal exit, so the test stops here otherwise.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(err);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("line 3"), std::string::npos) << all;
}

TEST(ScriptRunner, BadCommandLineExitsTwoAndHelpExitsZero) {
    std::string exe = MC_MOTOCITY_EXE;
    auto rc = [](const std::string& cmd) {
        // The order of the redirections matters: stderr follows stdout to /dev/null only because
        // stdout was sent there first.
        int s = std::system((cmd + " > /dev/null 2>&1").c_str());
        // -1 cannot be a real exit status, so a run that did not end normally matches neither 0
        // nor 2.
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    EXPECT_EQ(rc(exe + " --help"), 0);
    EXPECT_EQ(rc(exe + " -h"), 0);  // the one short option
    EXPECT_EQ(rc(exe + " --no-such-option"), 2);
    // The value is a word and not a number; the next line gives the same option a valid value and
    // has to pass.
    EXPECT_EQ(rc(exe + " --headless --max-frames zero"), 2);
    EXPECT_EQ(rc(exe + " --headless --scene CoreTest --max-frames 3"), 0);
    // A script that is a directory or cannot be read is not an empty script.
    EXPECT_EQ(rc(exe + " --headless --script " + MC_TEST_BINARY_DIR), 2);
    // On Linux this file can be opened, but reading from its start fails, so a check of the open
    // alone would take it for an empty script.
    EXPECT_EQ(rc(exe + " --headless --script /proc/self/mem"), 2);
    EXPECT_EQ(rc(exe + " --headless --script /no/such/script.jsonl"), 2);
    // Differs from the next command only in the clock text, so the 2 can come from nothing else.
    EXPECT_EQ(rc(exe + " --headless --clock yesterday --scene CoreTest --max-frames 3"), 2);
    EXPECT_EQ(rc(exe + " --headless --clock 2026-12-24T10:00:00Z --scene CoreTest --max-frames 3"),
              0);
}

TEST(ScriptRunner, HelpListsEveryCommandWithoutTouchingTheProfile) {
    const std::string dir = MC_TEST_BINARY_DIR;
    const std::string out = dir + "/help.out", profile = dir + "/help_profile.db";
    // A profile left by an earlier run would make the last check fail.
    std::remove(profile.c_str());
    // Only stdout goes to the file, so the help has to be printed there and not on stderr.
    const std::string cmd = std::string(MC_MOTOCITY_EXE) + " --help --profile " + profile + " > " +
                            out + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(out);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* flag : {"--headless", "--script FILE", "--cartest VALUE", "--profile-dump"})
        EXPECT_NE(all.find(flag), std::string::npos) << flag << "\n" << all;
    // Opening for reading creates nothing, so a stream that is not good means the program left no
    // profile at the path it was given.
    EXPECT_FALSE(std::ifstream(profile).good());
}

}  // namespace mc
