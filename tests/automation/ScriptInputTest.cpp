// What the runner refuses to read (exit 2) and expectations that must not pass by accident.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include "automation/ScriptHarness.h"
#include "platform/automation/ScriptChecks.h"
#include "platform/automation/ScriptParser.h"
#include "platform/core/Node.h"
#include "platform/store/Prefs.h"

namespace mc {
namespace {

// Feeds unreadable, extreme or mistyped input to the script runner and checks that it ends in the
// right exit code with a message naming the cause. Text cases go through runScript, which builds a
// new CoreTest scene for each one. File cases start the real program with runProgram and read its
// stderr back with fileText. The last two tests run no script: one fills a ScriptStep by hand for
// ScriptChecks::target, the other watches what Log writes. Engine and Log are shared by the whole
// process, so tests that change them put them back before ending.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ScriptInput, ScriptsThatCannotBeReadExitTwo) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const std::string wait = "{\"do\":\"wait\",\"frames\":1}\n";
    // The strings holding a NUL are built with an explicit length (6 and 15 bytes), since the
    // plain constructor would stop at the NUL and drop the rest. Numbers sit just past a limit or
    // far past it: 3000000000 is above the largest 32-bit int, 2147483647, and 1e39 is above the
    // largest float, about 3.4e38. 1e400 does not even fit a double, so that case asks only for
    // the line number.
    const Case cases[] = {
        {"empty", "", "has no steps"},
        {"comments only", "# one\n\n   \n# two\n", "has no steps"},
        {"NUL byte in a comment", wait + std::string("# a\0b\n", 6), "line 2: holds a NUL byte"},
        {"NUL byte in a step", std::string("{\"do\":\"quit\"}\0\n", 15), "NUL byte"},
        {"line over the bound", std::string(ScriptParser::kMaxLineBytes + 1, ' ') + "\n",
         "longer than"},
        {"frames beyond int", "{\"do\":\"wait\",\"frames\":1e30}\n", "\"frames\" must be between"},
        {"frames not whole", "{\"do\":\"wait\",\"frames\":2.5}\n", "whole number"},
        {"negative wait", "{\"do\":\"wait\",\"seconds\":-1}\n", "\"seconds\" must be between"},
        {"endless wait", "{\"do\":\"wait\",\"real\":1e300}\n", "\"real\" must be between"},
        {"zero timeout",
         "{\"do\":\"wait_until\",\"scene\":\"CoreTest\",\"timeout\":0}\n", "\"timeout\""},
        {"int beyond the store's",
         "{\"do\":\"set\",\"profile\":\"Cash\",\"int\":3000000000}\n", "\"int\" must be between"},
        {"int far beyond int64",
         "{\"do\":\"set\",\"profile\":\"Cash\",\"int\":1e300}\n", "\"int\" must be between"},
        {"float beyond a float", "{\"do\":\"set\",\"profile\":\"K\",\"float\":1e39}\n",
         "\"float\" must be between"},
        {"drag off every screen", "{\"do\":\"drag\",\"from\":[0,0],\"to\":[1e12,0]}\n",
         "\"to\" numbers must be between"},
        {"tilt beyond reason", "{\"do\":\"tilt\",\"x\":1e9}\n", "\"x\" must be between"},
        {"negative tolerance",
         "{\"do\":\"expect\",\"target\":\"Box\",\"position\":[0,0,0],\"tol\":-1}\n", "\"tol\""},
        {"clock moved past any date", "{\"do\":\"clock\",\"advance\":3e38}\n",
         "\"advance\" must be between"},
        {"move faster than anything rides",
         "{\"do\":\"move\",\"target\":\"Box\",\"position\":[0,0,0],\"speed\":3e38}\n",
         "\"speed\" must be between"},
        {"infinite argument",
         "{\"do\":\"call\",\"target\":\"Panel\",\"op\":\"MoveMover\",\"args\":[1e400]}\n",
         "line 1"},
    };
    for (const Case& c : cases) {
        // A refused text returns from runScript before the driver starts, so none of its steps
        // runs.
        ScriptResult r = runScript(c.text);
        EXPECT_EQ(r.code, 2) << c.name << ": " << r.message;
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.name << ": " << r.message;
    }
}

TEST(ScriptInput, FilesThatAreNotScriptsExitTwo) {
    const std::string dir = MC_TEST_BINARY_DIR;
    const std::string big = dir + "/script_input_big.jsonl";
    {
        // The inner scope closes the stream, so the whole file is flushed to disk before the
        // program opens it.
        std::ofstream out(big, std::ios::binary);
        const std::string block(1 << 20, 'a');
        for (int i = 0; i < 200; ++i) out << block;  // one 200 MB line
    }
    struct Case {
        std::string path;
        const char* message;
    };
    // /dev/zero never ends, so a reader that collected everything before checking the size would
    // not return.
    const Case cases[] = {
        {"/dev/zero", "larger than"},
        {big, "larger than"},
        {dir, "a directory"},
        {dir + "/no_such_script.jsonl", "cannot be read"},
    };
    for (const Case& c : cases) {
        // The shell truncates this file on each run, so every case sees only its own message.
        const std::string err = dir + "/script_input.err";
        EXPECT_EQ(runProgram("--headless --script " + c.path + " --profile " + dir +
                                 "/script_input.db",
                             err),
                  2)
            << c.path;
        EXPECT_NE(fileText(err).find(c.message), std::string::npos) << c.path << fileText(err);
    }
    std::remove(big.c_str());
}

// Expectations of the wrong kind fail, whatever the values read as.
TEST(ScriptInput, ExpectationsOfTheWrongKindFail) {
    struct Case {
        const char* name;
        const char* set;     // the stored value
        const char* expect;  // fields of the expectation on the same key
        int code;
    };
    // Values are picked so that a loose conversion would match: an int 0 equals a float 0, and an
    // empty string could read as 0. Code 1 is a failed expectation. The rows with code 0 show that
    // the right kind still passes, and that min and max accept both int and float keys.
    const Case cases[] = {
        {"float on an int key", "\"int\":0", "\"float\":0", 1},
        {"float on a string key", "\"string\":\"\"", "\"float\":0", 1},
        {"min on a string key", "\"string\":\"abc\"", "\"min\":-1", 1},
        {"max on a string key", "\"string\":\"abc\"", "\"max\":10", 1},
        {"colour on an int key", "\"int\":0", "\"color\":[0,0,0,0]", 1},
        {"colour on text that is not a colour", "\"string\":\"rider\"", "\"color\":[0,0,0,0]",
         1},
        {"colour on a colour", "\"color\":[1,0,0,1]", "\"color\":[1,0,0,1]", 0},
        {"int on a float key", "\"float\":0", "\"int\":0", 1},
        {"float on a float key", "\"float\":0.5", "\"float\":0.5", 0},
        {"min on an int key", "\"int\":4", "\"min\":3", 0},
        {"max on a float key", "\"float\":2", "\"max\":3", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A key of its own per case, ScriptInputKey0 and up, keeps a value stored by one case out
        // of the next.
        const std::string key = "ScriptInputKey" + std::to_string(n++);
        const std::string script = "{\"do\":\"set\",\"profile\":\"" + key + "\"," + c.set +
                                   "}\n{\"do\":\"expect\",\"profile\":\"" + key + "\"," +
                                   c.expect + "}\n";
        ScriptResult r = runScript(script);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.message;
    }
}

TEST(ScriptInput, PositionThatIsNotANumberNeverMatches) {
    Engine::resetAll();
    Node* n = Node::create("NotANumber");
    // Every ordered comparison with NaN is false, so a check that only looks for a distance above
    // the tolerance would let it pass. The huge tol of 1e30 rules out a failure for any ordinary
    // reason.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ScriptStep s;
    s.target = "NotANumber";
    s.tol = 1e30;
    for (Vec3 p : {Vec3{nan, 0, 0}, Vec3{0, 0, nan}, Vec3{nan, nan, nan}}) {
        n->transform().setPosition(p);
        s.position = Vec3{0, 0, 0};
        std::string expected, got;
        EXPECT_FALSE(ScriptChecks::target(s, expected, got)) << got;
    }
    // Counter-check with the same step: {1, 2, 3} lies about 3.7 from the origin, well within tol,
    // so the failures above come from NaN alone.
    n->transform().setPosition({1, 2, 3});
    std::string expected, got;
    EXPECT_TRUE(ScriptChecks::target(s, expected, got)) << got;
    Engine::resetAll();
}

TEST(ScriptInput, DebugLinesAreKeptButNotWritten) {
    Log::setEcho(true);
    Log::setDebug(false);
    testing::internal::CaptureStderr();
    Log::debug("a debug line");
    Log::info("an info line");
    const std::string written = testing::internal::GetCapturedStderr();
    Log::setEcho(false);
    EXPECT_EQ(written, "an info line\n");
    // Two from the end is the debug line, as the info line was logged after it.
    EXPECT_EQ(Log::lines().end()[-2], "a debug line");
}

}  // namespace
}  // namespace mc
