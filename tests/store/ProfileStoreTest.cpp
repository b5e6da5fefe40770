// The SQLite-backed profile store: persistence, one-transaction commits, busy and unreadable
// files, backups and the values a damaged table can hold.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreService.h"
#include "store/StoreIntegrity.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

namespace fs = std::filesystem;

// Checks the profile store against real SQLite files in a temporary folder: values across a
// reopen, commits cut short by a dying process, a file held by another store, damaged files and
// odd table rows. The usual path is to fill a store, close it, disturb the file, then open a new
// store and look at its values, outcome and message. This helper counts the damaged profiles set
// aside; SQLite's -wal and -shm companions are skipped so that one profile counts once.
int countAside(const StoreTempDir& t) {
    int n = 0;
    for (auto& e : fs::directory_iterator(t.dir))
        if (const std::string name = e.path().filename().string();
            name.rfind("profile.db.corrupt-", 0) == 0 && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            ++n;
    return n;
}

TEST(ProfileStore, ValuesSurviveReopen) {
    StoreTempDir t;
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(t.file("profile.db")));
        ProfileStore::setActive(&s);
        // The lowest int is written as a subtraction because 2147483648 does not fit in an int
        // literal.
        Prefs::setInt("Cash", -2147483647 - 1);
        Prefs::setFloat("DriveKM", 12.5f);
        Prefs::setString("CurrentCarID", "010");
        // Quotes and SQL in a key must be stored as plain text; spliced into a statement, this one
        // would end it early.
        Prefs::setString("odd'key\"; DROP TABLE prefs;--", "x");
        Prefs::setColor("010CurrentBodyColor", Color(0.2f, 0.4f, 0.6f, 1));
        Prefs::setInt("Gone", 1);
        // Commits what is set so far, Gone included, so that the deletion after it is a separate
        // change left for closing.
        Prefs::flush();
        Prefs::deleteKey("Gone");
        ProfileStore::setActive(nullptr);
    }  // closing commits the deletion
    ProfileStore s;
    ASSERT_TRUE(s.open(t.file("profile.db")));
    EXPECT_TRUE(s.message().empty());
    ProfileStore::setActive(&s);
    EXPECT_EQ(Prefs::getInt("Cash"), -2147483647 - 1);
    EXPECT_EQ(Prefs::getFloat("DriveKM"), 12.5f);
    EXPECT_EQ(Prefs::getString("CurrentCarID"), "010");
    EXPECT_EQ(Prefs::getString("odd'key\"; DROP TABLE prefs;--"), "x");
    EXPECT_EQ(Prefs::getColor("010CurrentBodyColor"), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_FALSE(Prefs::hasKey("Gone"));
    Prefs::deleteAll();
    ProfileStore::setActive(nullptr);
    // Closing commits the emptied table, so the next open must find no keys.
    s.close();
    ProfileStore again;
    ASSERT_TRUE(again.open(t.file("profile.db")));
    EXPECT_TRUE(again.keys().empty());
    EXPECT_TRUE(fs::exists(t.file("profile.db.bak")));
}

TEST(ProfileStore, ServiceCommitsAtEndOfFrameOnly) {
    StoreTempDir t;
    // The child process gets its own store, so it can die in the middle of a frame without ending
    // the test run.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        StoreService service(t.file("profile.db"));
        Prefs::setInt("Diamond", 3);
        service.endOfFrame();
        Prefs::setInt("NotCommitted", 1);
        // _exit skips destructors; a normal return would run the service's and could commit the
        // second value.
        _exit(0);  // dies like a killed process: no close, no commit
    }
    int status = 0;
    // The child must be gone before the file is opened here, or it could still hold it.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ProfileStore s;
    ASSERT_TRUE(s.open(t.file("profile.db")));
    // find returns null for a missing key, so this is asserted before the pointer is used.
    ASSERT_NE(s.find("Diamond"), nullptr);
    EXPECT_EQ(s.find("Diamond")->i, 3);
    EXPECT_EQ(s.find("NotCommitted"), nullptr);
}

TEST(ProfileStore, BusyFileIsLeftAloneAndRunDoesNotSave) {
    StoreTempDir t;
    ProfileStore holder;
    ASSERT_TRUE(holder.open(t.file("profile.db")));
    holder.set("Cash", {PrefKind::Int, 10, 0, {}});
    ASSERT_TRUE(holder.commit());

    ProfileStore second;
    ProfileStore::Options quick;
    // Keeps the wait for the held file short; the open is expected to fail.
    quick.busyTimeoutMs = 50;
    EXPECT_FALSE(second.open(t.file("profile.db"), quick));
    EXPECT_EQ(second.state(), ProfileStore::State::Busy);
    EXPECT_NE(second.message().find("in use"), std::string::npos);
    second.set("Cash", {PrefKind::Int, 99, 0, {}});
    // A store that could not open its file still accepts values and reports success, so the game
    // can run on.
    EXPECT_TRUE(second.commit());  // memory only
    // A busy file is not a damaged one: it must not be moved aside.
    EXPECT_EQ(countAside(t), 0);

    holder.set("Cash", {PrefKind::Int, 11, 0, {}});
    EXPECT_TRUE(holder.commit());
    holder.close();
    ProfileStore reopened;
    ASSERT_TRUE(reopened.open(t.file("profile.db")));
    // 11 comes from the holder; the second store's 99 never reached the file.
    EXPECT_EQ(reopened.find("Cash")->i, 11);
}

enum class Damage { Truncate, RandomBytes, Empty, Zeroes };

// Spoils a closed profile in one of four ways. The size is read first, because opening with trunc
// empties the file and the new content must have the old length.
void damage(const std::string& path, Damage d) {
    auto size = fs::file_size(path);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    switch (d) {
        case Damage::Truncate:
            // Keeps half the file, or 100 bytes if half is less; 100 bytes is the length of
            // SQLite's file header.
            fs::resize_file(path, size / 2 > 100 ? size / 2 : 100);
            break;
        case Damage::Empty:
            fs::resize_file(path, 0);
            break;
        case Damage::RandomBytes:
        case Damage::Zeroes: {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            for (size_t i = 0; i < size; ++i)
                out.put(d == Damage::Zeroes ? 0 : static_cast<char>(rng()));
            break;
        }
    }
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

// Runs once per kind of damage and expects the same result each time: the bad file is kept aside,
// the backup's values return and saving goes on.
TEST_P(DamagedStore, IsKeptAsideAndBackupRestored) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        for (int i = 0; i < 300; ++i) s.set("Key" + std::to_string(i), {PrefKind::Int, i, 0, {}});
        s.set("CurrentCarID", {PrefKind::String, 0, 0, "040"});
    }
    {
        ProfileStore s;
        // The first store committed its values on closing, so this second open finds them complete
        // and can copy them.
        ASSERT_TRUE(s.open(path));
    }  // this start backs the values up
    damage(path, GetParam());

    ProfileStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_TRUE(s.recovered());
    EXPECT_TRUE(s.saving());
    EXPECT_NE(s.message().find("backup was restored"), std::string::npos) << s.message();
    EXPECT_EQ(countAside(t), 1);
    // The last numbered key and the string show that the restore brought back the whole table, not
    // just its beginning.
    ASSERT_NE(s.find("Key299"), nullptr);
    EXPECT_EQ(s.find("Key299")->i, 299);
    EXPECT_EQ(s.find("CurrentCarID")->s, "040");
    s.close();
    EXPECT_TRUE(integrityOk(path));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore,
                         ::testing::Values(Damage::Truncate, Damage::RandomBytes, Damage::Empty,
                                           Damage::Zeroes));

TEST(ProfileStore, DamagedWithoutBackupStartsNewProfile) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        for (int i = 0; i < 300; ++i) s.set("Key" + std::to_string(i), {PrefKind::Int, i, 0, {}});
    }
    // With the backup gone there is nothing to restore from, which forces the new-profile path.
    fs::remove(path + ".bak");
    // The header (with the store's mark) stays; the pages behind it are lost.
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        // Only the first 1024 bytes survive, so the file is still recognised as a profile and
        // treated as a damaged one.
        f.seekp(1024);
        f << std::string(fs::file_size(path) - 1024, 'x');
    }
    ProfileStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_TRUE(s.recovered());
    EXPECT_EQ(s.outcome(), ProfileStore::Outcome::StartedNew);
    EXPECT_NE(s.message().find("new profile"), std::string::npos);
    EXPECT_TRUE(s.keys().empty());
    EXPECT_EQ(countAside(t), 1);
}

TEST(ProfileStore, LoaderKeepsValuesInRange) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    {
        ProfileStore s;
        // Opening and closing once creates the prefs table that the raw inserts need.
        ASSERT_TRUE(s.open(path));
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Written with plain SQL because the store's own types cannot hold these rows: the two
    // integers are 2^40 and its negative, and 1e300 is too large for a float.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO prefs VALUES('Big', 1, 1099511627776, NULL, NULL);"
                           "INSERT INTO prefs VALUES('Small', 1, -1099511627776, NULL, NULL);"
                           "INSERT INTO prefs VALUES('Huge', 2, NULL, 1e300, NULL);"
                           "INSERT INTO prefs VALUES('NoText', 3, NULL, NULL, NULL);"
                           "INSERT INTO prefs VALUES('Alien', 9, 1, NULL, NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ProfileStore s;
    ASSERT_TRUE(s.open(path));
    ProfileStore::setActive(&s);
    // Integers beyond the range are clamped to the nearest limit, not cut down to their low bits.
    EXPECT_EQ(Prefs::getInt("Big"), 2147483647);
    EXPECT_EQ(Prefs::getInt("Small"), -2147483647 - 1);
    EXPECT_EQ(Prefs::getFloat("Huge"), 0.0f);
    // A string row without text counts as present and empty, so the default "d" is not used.
    EXPECT_EQ(Prefs::getString("NoText", "d"), "");
    // A row of unknown kind is left out on loading, as if the key did not exist.
    EXPECT_FALSE(Prefs::hasKey("Alien"));
    ProfileStore::setActive(nullptr);
}

}  // namespace
}  // namespace mc
