// The command line: what it rejects (exit 2) touches no file, a profile path that is not a
// store stops the run, signals and failed saves are what the run reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>
#include "automation/ScriptHarness.h"

namespace mc {
namespace {

namespace fs = std::filesystem;

// Runs the game as a separate process and judges it by its exit code, its stderr and the files it
// leaves behind. Each test works in its own temporary folder, which holds the scripts, the profile
// and the captured messages and is deleted with the Folder object. Most runs go through
// runProgram; the failed save needs a shell to set a file limit, and the signal test forks so that
// it knows the process id. Runs without --headless may open a window, so the two tests that depend
// on one skip when DISPLAY is not set.
struct Folder {
    fs::path dir;
    Folder() {
        // mkdtemp writes the generated name over the X characters, so it needs a writable buffer
        // and not a constant.
        std::string tmpl = (fs::temp_directory_path() / "mclaunch-XXXXXX").string();
        dir = mkdtemp(tmpl.data());
    }
    ~Folder() {
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
    // A file that cannot be opened reads as an empty string, so a missing error log fails the text
    // searches.
    std::string text(const std::string& name) const {
        std::ifstream in(file(name));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// A rejected command line exits 2 with its reason and makes neither the profile nor the data
// folder.
TEST(LaunchInput, RejectedCommandLineTouchesNoFile) {
    Folder f;
    // This folder serves two cases: as an assets folder without content, and as a script path that
    // is a directory.
    fs::create_directory(f.file("empty-assets"));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // game starts.
    std::ofstream(f.file("comments.jsonl")) << "# nothing to do\n";
    struct Case {
        std::string args;
        const char* said;
    };
    const Case cases[] = {
        {"--headless --assets " + f.file("empty-assets"), "does not hold the game's content"},
        {"--headless --assets " + f.file("no-such-folder"), "does not hold the game's content"},
        {"--headless --cartest 999", "unknown bike \"999\""},
        {"--headless --cartest ../010", "unknown bike"},
        {"--headless --no-such-option", "unknown option --no-such-option"},
        {"--headless --window 0x0", "--window needs WxH"},
        {"--headless --profile-dump --cartest 010", "only one of"},
        {"--headless --scene NoSuchScene", "unknown scene \"NoSuchScene\""},
        {"--headless --script " + f.file("empty-assets"), "cannot be read (a directory)"},
        {"--headless --script " + f.file("comments.jsonl"), "has no steps"},
    };
    // The child process inherits this variable. It names a folder that does not exist yet, so its
    // appearance would show that a rejected run had got too far.
    setenv("XDG_DATA_HOME", f.file("data").c_str(), 1);
    for (const Case& c : cases) {
        EXPECT_EQ(runProgram(c.args + " --profile " + f.file("p.db"), f.file("err")), 2)
            << c.args;
        EXPECT_NE(f.text("err").find(c.said), std::string::npos) << c.args << f.text("err");
        EXPECT_FALSE(fs::exists(f.file("p.db"))) << c.args;
        EXPECT_FALSE(fs::exists(f.file("data"))) << c.args;
    }
    unsetenv("XDG_DATA_HOME");
}

TEST(LaunchInput, ProfilePathThatIsNotAStoreStopsTheRunUnlessNoSave) {
    Folder f;
    std::ofstream(f.file("notes.txt")) << "not a profile\n";
    fs::create_directory(f.file("folder"));
    const std::string run = "--headless --scene CoreTest --max-frames 3 --profile ";
    setenv("XDG_DATA_HOME", f.file("data").c_str(), 1);
    for (const std::string& path : {f.file("notes.txt"), f.file("folder")}) {
        EXPECT_EQ(runProgram(run + path, f.file("err")), 2) << path;
        const std::string err = f.text("err");
        EXPECT_NE(err.find("not a profile store"), std::string::npos) << err;
        // Said once, and not as if the run went on; stopped before the data folder is made.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(err.find("will not save"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(f.file("data")));
        // The same path is accepted with --no-save. This run may create the data folder, so it is
        // removed afterwards; otherwise the check above would fail on the second path.
        EXPECT_EQ(runProgram(run + path + " --no-save", f.file("err")), 0) << f.text("err");
        fs::remove_all(f.file("data"));
    }
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(f.text("notes.txt"), "not a profile\n");
    EXPECT_TRUE(fs::is_empty(f.file("folder")));
    // The three entries are notes.txt, folder and err, so neither kind of run left a store or a
    // side file next to them.
    EXPECT_EQ(std::distance(fs::directory_iterator(f.dir), fs::directory_iterator()), 3);
}

// Writes that cannot be saved (no file may grow) end the run with exit code 3.
TEST(LaunchInput, FailedSaveShowsInTheExitCode) {
    Folder f;
    const std::string big(100000, 'x');
    std::ofstream(f.file("first.jsonl")) << "{\"do\":\"set\",\"profile\":\"A\",\"int\":1}\n";
    std::ofstream(f.file("set.jsonl"))
        << "{\"do\":\"set\",\"profile\":\"Big\",\"string\":\"" << big << "\"}\n";
    const std::string profile = " --profile " + f.file("p.db");
    // This run without a limit shows that the profile can be saved here, so the failure below
    // comes from the limit.
    ASSERT_EQ(runProgram("--headless --script " + f.file("first.jsonl") + profile), 0);
    // The limit is the game's only; its messages go through a pipe, which the limit spares.
    const std::string cmd = "bash -c 'set -o pipefail; (trap \"\" XFSZ; ulimit -f 0; exec " +
                            std::string(MC_MOTOCITY_EXE) + " --headless --script " +
                            f.file("set.jsonl") + profile + " 2>&1 > /dev/null) | cat > " +
                            f.file("err") + "'";
    // Growing a file past the limit raises SIGXFSZ, which would kill the game; the ignored signal
    // stays ignored across exec, so the write returns an error instead. pipefail passes on the
    // game's exit code in place of cat's, and cat runs outside the subshell so it can still write
    // the log.
    const int s = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(s));
    EXPECT_EQ(WEXITSTATUS(s), 3) << f.text("err");
    EXPECT_NE(f.text("err").find("the profile could not be saved"), std::string::npos)
        << f.text("err");
    EXPECT_NE(f.text("err").find("could not save"), std::string::npos) << f.text("err");
}

// A stop signal ends a script run (windowed when a display is there) and the run says which.
TEST(LaunchInput, SignalStopIsReported) {
    const std::pair<int, const char*> signals[] = {
        {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}};
    for (const auto& [signal, name] : signals) {
        SCOPED_TRACE(name);
        Folder f;
        // The wait lasts a whole day, so the script cannot reach its end before the signal
        // arrives.
        std::ofstream(f.file("long.jsonl")) << "{\"do\":\"wait\",\"real\":86400}\n";
        const std::string err = f.file("err");
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Descriptors stay open across exec, so stderr and stdout are redirected in the child
            // before the game replaces it.
            int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, 2);
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            const std::string script = f.file("long.jsonl"), profile = f.file("p.db");
            execl(MC_MOTOCITY_EXE, MC_MOTOCITY_EXE, "--scene", "CoreTest", "--script",
                  script.c_str(), "--profile", profile.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips destructors and exit handlers, so the child
            // neither deletes the parent's folder nor runs the rest of the tests.
            _exit(127);
        }
        // Started once the profile exists (the services are up).
        for (int i = 0; i < 200 && !fs::exists(f.file("p.db")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The loop above waits at most 200 * 50 ms = 10 s for the profile; this pause gives the
        // run time to get further before it is stopped.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(pid, signal);
        int status = 0;
        waitpid(pid, &status, 0);
        // A signal left to its default action would end the process without a normal exit, so this
        // shows that the game caught it and shut down itself.
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal";
        EXPECT_EQ(WEXITSTATUS(status), 0);  // ended as asked
        EXPECT_NE(f.text("err").find(std::string("stopped by ") + name + " before its last step"),
                  std::string::npos)
            << f.text("err");
        EXPECT_EQ(f.text("err").find("--max-frames"), std::string::npos) << f.text("err");
    }
}

// A screenshot the run could not write fails the script instead of passing it.
TEST(LaunchInput, ScreenshotThatIsNotWrittenFailsTheScript) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Folder f;
    fs::create_directory(f.file("folder"));
    std::ofstream(f.file("plain")) << "a file\n";
    // The second path is an existing directory and the third lies beneath a regular file, so
    // neither can be written as an image.
    const std::pair<std::string, int> cases[] = {
        {f.file("shot.png"), 0},
        {f.file("folder"), 1},
        {f.file("plain") + "/shot.png", 1},  // its folder would be a file
    };
    for (const auto& [file, code] : cases) {
        // The script is written anew for each path, and it lets two frames pass before the
        // screenshot is taken.
        std::ofstream(f.file("shot.jsonl"))
            << "{\"do\":\"wait\",\"frames\":2}\n{\"do\":\"screenshot\",\"file\":\"" << file
            << "\"}\n";
        EXPECT_EQ(runProgram("--scene CoreTest --script " + f.file("shot.jsonl") + " --profile " +
                                 f.file("p.db"),
                             f.file("err")),
                  code)
            << file << f.text("err");
        if (code != 0) {
            EXPECT_NE(f.text("err").find("expected screenshot " + file + " written"),
                      std::string::npos)
                << f.text("err");
        }
    }
    // Exit code 0 alone would not prove that the first case left an image file behind.
    EXPECT_TRUE(fs::is_regular_file(f.file("shot.png")));
}

TEST(LaunchInput, WindowIsNoLargerThanTheDisplay) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    Folder f;
    // An oversized request is not an error: the run must finish with 0 and only mention the size
    // on stderr.
    EXPECT_EQ(runProgram("--scene CoreTest --max-frames 2 --window 16000x9000 --profile " +
                             f.file("p.db"),
                         f.file("err")),
              0);
    EXPECT_NE(f.text("err").find("is larger than the display"), std::string::npos)
        << f.text("err");
}

}  // namespace
}  // namespace mc
