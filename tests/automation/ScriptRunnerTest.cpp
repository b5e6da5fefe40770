// The automation runner on the CoreTest scene, in process: exit codes, messages, timing.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "platform/automation/CoreTestScene.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/drivers/HeadlessDriver.h"
#include "platform/physics/PhysicsService.h"

namespace mc {

namespace {
struct ScriptResult {
    int code;
    std::string message;
};

ScriptResult runScript(const std::string& text, bool strict = false) {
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
}  // namespace

TEST(ScriptRunner, ScriptsOnTheCoreTestScene) {
    struct Case {
        const char* name;
        const char* script;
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
    };
    for (const auto& c : cases) {
        ScriptResult r = runScript(c.script);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.name << ": " << r.message;
    }
}

TEST(ScriptRunner, StrictFailsOnAMissingLine) {
    const char* script =
        "{\"do\":\"scene\",\"name\":\"CoreTest\"}\n"
        "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"ToggleBox\"}\n";
    EXPECT_EQ(runScript(script, true).code, 0);
    ScriptResult r = runScript("{\"do\":\"scene\",\"name\":\"Nowhere\"}\n", true);
    EXPECT_EQ(r.code, 1);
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
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(err);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("line 3"), std::string::npos) << all;
}

TEST(ScriptRunner, BadCommandLineExitsTwoAndHelpExitsZero) {
    std::string exe = MC_MOTOCITY_EXE;
    auto rc = [](const std::string& cmd) {
        int s = std::system((cmd + " > /dev/null 2>&1").c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    EXPECT_EQ(rc(exe + " --help"), 0);
    EXPECT_EQ(rc(exe + " --no-such-option"), 2);
    EXPECT_EQ(rc(exe + " --headless --max-frames zero"), 2);
    EXPECT_EQ(rc(exe + " --headless --scene CoreTest --max-frames 3"), 0);
}

}  // namespace mc
