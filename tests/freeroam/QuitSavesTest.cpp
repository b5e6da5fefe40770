// Quitting keeps the visit: the game run as its own process, ridden for a while and ended by the
// pause screen's Quit (after its confirmation) or by a stop signal, leaves the distance ridden in
// the profile.
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

// Rides north for five seconds of game time, then leaves a line in the output (a screenshot that
// nothing draws) and rides on; `then` follows.
std::string rideScript(const std::string& then) {
    return "{\"do\":\"scene\",\"name\":\"Freeroam\"}\n"
           "{\"do\":\"key\",\"key\":\"Up\",\"down\":true}\n"
           "{\"do\":\"wait\",\"seconds\":5}\n"
           "{\"do\":\"screenshot\",\"file\":\"ridden.png\"}\n" +
           then;
}

struct GameRun {
    int exitCode = -1;
    float driveKM = 0, carDriveKM = 0;
};

// Runs the game headless on a fresh profile; with a signal, sends it once the ride is under way.
GameRun runGame(const StoreTempDir& t, const std::string& script, const char* signal) {
    std::ofstream(t.file("quit.jsonl")) << script;
    const std::string game = std::string(MC_MOTOCITY_EXE) + " --headless --script " +
                             t.file("quit.jsonl") + " --profile " + t.file("profile.db") + " > " +
                             t.file("out.txt") + " 2>&1";
    std::string cmd;
    if (signal)
        cmd = "bash -c '" + game + " & pid=$!; for i in $(seq 1 1200); do grep -q ridden " +
              t.file("out.txt") + " && break; sleep 0.05; done; kill -" + signal +
              " $pid; wait $pid'";
    else
        cmd = game;
    GameRun r;
    const int status = std::system(cmd.c_str());
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    ProfileStore s;
    if (!s.open(t.file("profile.db"))) return r;
    ProfileStore::setActive(&s);
    r.driveKM = Prefs::getFloat("DriveKM");
    r.carDriveKM = Prefs::getFloat("010TotalDrive");
    ProfileStore::setActive(nullptr);
    return r;
}

TEST(QuitSaves, EveryWayOfQuittingKeepsTheDistanceRidden) {
    const std::string neverReached = "{\"do\":\"expect\",\"log\":\"the game went on\"}\n";
    struct Case {
        const char* name;
        std::string script;
        const char* signal;
    } cases[] = {
        {"pause screen Quit, confirmed",
         rideScript("{\"do\":\"click\",\"target\":\"pauseButton\"}\n"
                    "{\"do\":\"click\",\"target\":\"quitButton\"}\n"
                    "{\"do\":\"expect\",\"target\":\"quitConfirmParent\",\"active\":true}\n"
                    "{\"do\":\"click\",\"target\":\"quitConfirmButton\"}\n"
                    "{\"do\":\"wait\",\"real\":1}\n" +
                    neverReached),
         nullptr},
        {"SIGTERM", rideScript("{\"do\":\"wait\",\"seconds\":3600}\n" + neverReached), "TERM"},
        {"SIGINT", rideScript("{\"do\":\"wait\",\"seconds\":3600}\n" + neverReached), "INT"},
    };
    for (const Case& c : cases) {
        StoreTempDir t;
        GameRun r = runGame(t, c.script, c.signal);
        EXPECT_EQ(r.exitCode, 0) << c.name;
        // Five seconds from a standstill: some tens of metres at least.
        EXPECT_GT(r.driveKM, 0.02f) << c.name;
        EXPECT_FLOAT_EQ(r.carDriveKM, r.driveKM) << c.name;
    }
}

TEST(QuitSaves, CancelledQuitGoesBackToThePauseScreen) {
    StoreTempDir t;
    GameRun r = runGame(t,
                    "{\"do\":\"scene\",\"name\":\"Freeroam\"}\n"
                    "{\"do\":\"click\",\"target\":\"pauseButton\"}\n"
                    "{\"do\":\"click\",\"target\":\"quitButton\"}\n"
                    "{\"do\":\"click\",\"target\":\"quitCancelButton\"}\n"
                    "{\"do\":\"expect\",\"target\":\"quitConfirmParent\",\"active\":false}\n"
                    "{\"do\":\"expect\",\"target\":\"pauseParent\",\"active\":true}\n"
                    "{\"do\":\"expect\",\"time_scale\":0}\n",
                    nullptr);
    EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
}  // namespace mc
