// Kill safety: a child process writes and commits frame after frame and is killed with SIGKILL
// at random moments (also while it opens, checks and backs up the store). After every kill the
// file opens, passes integrity_check, each frame's keys are all there or all absent, and every
// frame the child reported as committed is present.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "platform/store/ProfileStore.h"
#include "store/StoreIntegrity.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

constexpr int kKeysPerFrame = 5;

std::string frameKey(int frame, int k) {
    return "F" + std::to_string(frame) + "K" + std::to_string(k);
}

[[noreturn]] void childLoop(const std::string& path, int reportFd) {
    ProfileStore store;
    if (!store.open(path)) _exit(3);
    const ProfileStore::Entry* last = store.find("LastFrame");
    for (int frame = last ? last->i + 1 : 0;; ++frame) {
        for (int k = 0; k < kKeysPerFrame; ++k)
            store.set(frameKey(frame, k),
                      {PrefKind::String, 0, 0, std::string(200, char('a' + k))});
        store.set("LastFrame", {PrefKind::Int, frame, 0, {}});
        if (!store.commit()) _exit(4);
        // Reported only after the commit returned: this frame counts as done.
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(5);
    }
}

TEST(StoreCrash, KilledWriterNeverLosesCommittedFramesOrSplitsAFrame) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 40000);
    int reportedMax = -1;

    for (int run = 0; run < 40; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            childLoop(path, fds[1]);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
        int frame;
        while (read(fds[0], &frame, sizeof frame) == sizeof frame)
            reportedMax = std::max(reportedMax, frame);
        close(fds[0]);

        // Read-write: a killed writer may leave a journal that only a writer can roll back.
        ASSERT_TRUE(integrityOk(path, SQLITE_OPEN_READWRITE)) << "run " << run;
        ProfileStore store;
        ASSERT_TRUE(store.open(path)) << store.message();
        ASSERT_FALSE(store.recovered()) << store.message();
        const ProfileStore::Entry* last = store.find("LastFrame");
        const int stored = last ? last->i : -1;
        ASSERT_GE(stored, reportedMax) << "run " << run;
        reportedMax = stored;
        for (int f = 0; f <= stored + 1; ++f) {
            int present = 0;
            for (int k = 0; k < kKeysPerFrame; ++k)
                present += store.find(frameKey(f, k)) != nullptr;
            ASSERT_EQ(present, f <= stored ? kKeysPerFrame : 0) << "frame " << f << " run " << run;
        }
    }
    EXPECT_GT(reportedMax, 0);
}

}  // namespace
}  // namespace mc
