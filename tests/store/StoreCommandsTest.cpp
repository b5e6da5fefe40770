// "--profile-dump": the profile as one flat JSON object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreCommands.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

// Covers the four kinds of value the dump prints. The expected text is in key order (010..., Cash,
// DriveKM, Name) rather than the order of the calls below, and the quote, newline and backslash
// must come out as JSON escapes.
TEST(StoreCommands, DumpIsOneFlatJsonObject) {
    StoreTempDir t;
    {
        // The inner scope closes the store before the dump opens the same path, so the values are
        // read back from the file.
        ProfileStore s;
        ASSERT_TRUE(s.open(t.file("profile.db")));
        ProfileStore::setActive(&s);
        Prefs::setInt("Cash", -1500);
        Prefs::setFloat("DriveKM", 2.5f);
        Prefs::setString("Name \"q\"\n", "a\\b");
        Prefs::setColor("010CurrentVinylColor", Color::white());
        // Prefs works on whichever store is active, so the pointer is cleared before s goes out of
        // scope.
        ProfileStore::setActive(nullptr);
    }
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 0);
    EXPECT_EQ(
        out.str(),
        "{\"010CurrentVinylColor\":\"AAAAgD8AAIA/AACAPwAAgD8=\",\"Cash\":-1500,\"DriveKM\":2.5,"
        "\"Name \\\"q\\\"\\n\":\"a\\\\b\"}\n");
}

// Here the store stays open and active in this same process, and Diamond is set without a commit.
// The dump must still print it, unlike a store held by another process, which is refused with code
// 1.
TEST(StoreCommands, DumpReadsTheRunsOwnStore) {
    StoreTempDir t;
    ProfileStore s;
    ASSERT_TRUE(s.open(t.file("profile.db")));
    ProfileStore::setActive(&s);
    Prefs::setInt("Diamond", 4);
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 0);
    EXPECT_EQ(out.str(), "{\"Diamond\":4}\n");
    ProfileStore::setActive(nullptr);
}

TEST(StoreCommands, DumpPrintsValidJsonForAnyStoredString) {
    StoreTempDir t;
    // The explicit length 10 keeps the text after the NUL (3 + 1 + 6 bytes); without it the string
    // would end at "nul".
    const std::string strings[] = {
        std::string("nul\0inside", 10), "\xff\xfe not UTF-8", "cut \xe4\xb8", "\xed\xa0\x80 surrogate",
        "\xc0\xaf overlong", "\x01\x1f\x7f controls", "中文 and ✓", "\"quoted\" \\ back",
        "\xf4\x90\x80\x80 beyond"};
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(t.file("profile.db")));
        int n = 0;
        for (const std::string& v : strings) {
            // Each string is stored as a value under S0 to S8 and again as a key, so both paths
            // through the escaping are tested. n moves on only in the second call, so both entries
            // carry the same number.
            s.set("S" + std::to_string(n), {PrefKind::String, 0, 0, v});
            s.set(v, {PrefKind::Int, n++, 0, {}});  // as a key too
        }
    }
    std::ostringstream out, err;
    ASSERT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 0) << err.str();
    nlohmann::json j = nlohmann::json::parse(out.str());  // throws on invalid JSON
    // Nine strings give 18 entries. The parser merges equal keys, so a smaller count would mean
    // that two keys became the same once their invalid bytes were replaced.
    EXPECT_EQ(j.size(), 2 * std::size(strings));
    EXPECT_EQ(j["S6"], "中文 and ✓");
    // The bytes ff and fe are each replaced by one U+FFFD (ef bf bd), and the valid text after
    // them is kept.
    EXPECT_EQ(j["S1"], "\xef\xbf\xbd\xef\xbf\xbd not UTF-8");
}

// A game in a child process that saves Cash = 42 and then either dies without closing the
// store (its write-ahead log stays beside the file) or keeps running with the store held until
// it is killed. Returns once the value is saved.
pid_t gameThatSavedCash(const std::string& path, bool keepRunning) {
    // The child writes one byte to this pipe after its commit succeeds, and the parent's blocking
    // read waits for it.
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        ProfileStore s;
        if (!s.open(path)) _exit(3);
        s.set("Cash", {PrefKind::Int, 42, 0, {}});
        if (!s.commit()) _exit(4);
        char c = 1;
        if (write(ready[1], &c, 1) != 1) _exit(5);
        if (keepRunning) pause();
        // _exit runs no destructors, so s is not closed and the log is left beside the file.
        _exit(0);  // no close
    }
    char c = 0;
    if (pid < 0 || read(ready[0], &c, 1) != 1) pid = -1;
    close(ready[0]);
    close(ready[1]);
    return pid;
}

void endGame(pid_t pid) {
    // A child that has already exited stays a zombie until waitpid, so its pid is still valid here
    // and the signal does no harm. Once waitpid returns, the process and its file locks are gone.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

TEST(StoreCommands, DumpChangesNothing) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    pid_t pid = gameThatSavedCash(path, false);
    ASSERT_GT(pid, 0);
    endGame(pid);
    // Checks the setup: without the leftover log this test would not show that the dump reads a
    // committed value and leaves the log as it was.
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    const auto before = t.fingerprint();
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(path, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "{\"Cash\":42}\n");
    EXPECT_EQ(t.fingerprint(), before);

    // A store that does not exist counts as empty: code 0 and an empty object, with no file made
    // by the attempt to read it.
    std::ostringstream none;
    EXPECT_EQ(StoreCommands::dump(t.file("missing.db"), none, err), 0);
    EXPECT_EQ(none.str(), "{}\n");
    EXPECT_FALSE(std::filesystem::exists(t.file("missing.db")));
}

TEST(StoreCommands, DumpSaysWhenARunningGameHoldsTheStore) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    pid_t pid = gameThatSavedCash(path, true);
    ASSERT_GT(pid, 0);
    // The child is still alive and paused with the store open, so its files are at rest and the
    // fingerprints can be compared.
    const auto before = t.fingerprint();
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(path, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("in use by a running game"), std::string::npos) << err.str();
    EXPECT_EQ(t.fingerprint(), before);
    endGame(pid);
}

// The program's --profile-dump: what it prints, and that it makes nothing (not even the data
// folder) and changes nothing, whatever the path holds.
TEST(StoreCommands, ProgramDumpChangesNothing) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    {
        // Closing this store also leaves the .bak file that the "beside its backup" cases depend
        // on.
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        s.set("Cash", {PrefKind::Int, 9, 0, {}});
    }
    ASSERT_TRUE(std::filesystem::exists(path + ".bak"));
    // Puts a database with a store's application_id but no profile table at the path. The old file
    // is removed first because SQLite would otherwise open what the previous case left there.
    const auto noTable = [&] {
        std::filesystem::remove(path);
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, "PRAGMA application_id=1296257094; CREATE TABLE other(x)", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    };
    // said is a part of the expected error output, with "" meaning that nothing may be printed
    // there; profile is the argument given to --profile.
    struct Case {
        const char* name;
        std::function<void()> make;
        int code;
        const char* printed;
        const char* said;
        std::string profile;
    };
    // The cases share one folder and run in order, each starting from what the last one left.
    // "missing" removes only the backup because the case before it removed the store, and "folder"
    // needs that path to be free.
    const Case cases[] = {
        {"good store", [] {}, 0, "{\"Cash\":9}\n", "", path},
        {"damaged beside its backup",
         [&] {
             std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(3000, '\x02');
         },
         1, "", "the game will restore its backup", path},
        {"text file", [&] { std::ofstream(path, std::ios::trunc) << "notes\n"; }, 2, "",
         "not a profile store", path},
        {"no table beside its backup", noTable, 1, "",
         "has no profile table; the game will restore", path},
        {"missing beside its backup", [&] { std::filesystem::remove(path); }, 1, "",
         "does not exist; the game will restore its backup", path},
        {"missing", [&] { std::filesystem::remove(path + ".bak"); }, 0, "{}\n", "no values yet",
         path},
        {"folder", [&] { std::filesystem::create_directory(path); }, 2, "", "is a folder", path},
        {"SQLite's memory name", [] {}, 2, "", "SQLite special name", ":memory:"},
        {"SQLite URI", [] {}, 2, "", "SQLite special name", "file:" + path},
    };
    // The program started below inherits this variable. The folder does not exist yet, so finding
    // it later would mean that the dump made it.
    setenv("XDG_DATA_HOME", t.file("data").c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = t.fingerprint();
        const std::string cmd = std::string(MC_MOTOCITY_EXE) +
                                " --headless --profile-dump --profile '" + c.profile + "' > " +
                                t.file("data.out") + " 2> " + t.file("data.err");
        // std::system returns a wait status rather than the exit code, hence WIFEXITED and
        // WEXITSTATUS below.
        const int status = std::system(cmd.c_str());
        std::ifstream in(t.file("data.out")), said(t.file("data.err"));
        const std::string printed((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
        const std::string err((std::istreambuf_iterator<char>(said)),
                              std::istreambuf_iterator<char>());
        // The captured output lies in the folder being fingerprinted, so it must go before the
        // comparison or it would count as a change.
        std::filesystem::remove(t.file("data.out"));
        std::filesystem::remove(t.file("data.err"));
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.code);
        EXPECT_EQ(printed, c.printed);
        // An empty said is found in any text, so for those cases it is the newline count below
        // that checks for silence.
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        // One message, and no device opened for it.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), *c.said ? 1 : 0) << err;
        EXPECT_EQ(t.fingerprint(), before);
        EXPECT_FALSE(std::filesystem::exists(t.file("data")));
    }
    // The environment belongs to the whole test process, so later tests would otherwise inherit
    // the folder.
    unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace mc
