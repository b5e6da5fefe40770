// What the store does with a path that holds something else, with a store it cannot write, and
// with a missing or damaged store beside its backup: what it touches, what it says.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sys/resource.h>
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreService.h"
#include "platform/store/StoreCommands.h"
#include "store/StoreChild.h"
#include "store/StoreIntegrity.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

namespace fs = std::filesystem;
using Outcome = ProfileStore::Outcome;

// A store of `keys` int keys that has been opened twice, so its backup holds them all.
void makeStore(const std::string& path, int keys) {
    for (int pass = 0; pass < 2; ++pass) {
        ProfileStore s;
        ASSERT_TRUE(s.open(path)) << s.message();
        for (int i = 0; i < keys; ++i) s.set("Key" + std::to_string(i), {PrefKind::Int, i, 0, {}});
    }
}

void sql(const std::string& path, const char* statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A full disk for the child process it is made in: a file size limit of zero, past which a write
// fails (SIGXFSZ is ignored) instead of ending the process. The log stays quiet meanwhile.
class FullDisk {
public:
    FullDisk() {
        signal(SIGXFSZ, SIG_IGN);
        Log::setEcho(false);
        getrlimit(RLIMIT_FSIZE, &saved_);
    }
    void fill() const {
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    void free() const { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

int countAside(const StoreTempDir& t) {
    int n = 0;
    for (auto& e : fs::directory_iterator(t.dir))
        n += e.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
}

TEST(StorePath, WhatIsNotAStoreIsNeverTouched) {
    struct Case {
        const char* name;
        std::function<void(const StoreTempDir&)> make;
        const char* said;  // part of the message
    };
    const std::string text = "a shopping list\nmilk\n";
    const Case cases[] = {
        {"folder", [](auto& t) { fs::create_directory(t.file("profile.db")); }, "a folder"},
        {"text file", [&](auto& t) { std::ofstream(t.file("profile.db")) << text; }, "text file"},
        {"text file beside a good backup",
         [&](auto& t) {
             makeStore(t.file("profile.db"), 3);
             std::ofstream(t.file("profile.db"), std::ios::trunc) << text;
         },
         "text file"},
        {"database of another program (its id)",
         [](auto& t) {
             sql(t.file("profile.db"), "PRAGMA application_id=1234; CREATE TABLE notes(x);");
         },
         "another program"},
        {"database of another program (its tables)",
         [](auto& t) { sql(t.file("profile.db"), "CREATE TABLE accounts(id, balance);"); },
         "another program"},
        {"database of another program with its write-ahead log",
         [](auto& t) {
             // Its program died with the changes still in the log (and the id only there).
             inChild(false, [&]() -> std::string {
                 sqlite3* db = nullptr;
                 sqlite3_open(t.file("profile.db").c_str(), &db);
                 sqlite3_exec(db,
                              "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                              "CREATE TABLE accounts(id, balance); PRAGMA application_id=77;"
                              "INSERT INTO accounts VALUES(1, 2);",
                              nullptr, nullptr, nullptr);
                 _exit(0);
             });
             ASSERT_TRUE(fs::exists(t.file("profile.db-wal")));
         },
         "another program"},
        {"another table named prefs",
         [](auto& t) { sql(t.file("profile.db"), "CREATE TABLE prefs(a, b);"); },
         "another prefs table"},
        {"other bytes without a backup",
         [](auto& t) {
             std::ofstream(t.file("profile.db"), std::ios::binary) << std::string("\x01\x02\0\xff", 4);
         },
         "not a profile store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTempDir t;
        c.make(t);
        const auto before = t.fingerprint();
        {
            ProfileStore s;
            EXPECT_FALSE(s.open(t.file("profile.db")));
            EXPECT_EQ(s.outcome(), Outcome::NotOurs);
            EXPECT_NE(s.message().find(c.said), std::string::npos) << s.message();
            s.set("Cash", {PrefKind::Int, 5, 0, {}});
            EXPECT_TRUE(s.commit());  // memory only
        }
        std::ostringstream out, err;
        EXPECT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 2);
        EXPECT_EQ(out.str(), "");
        EXPECT_EQ(t.fingerprint(), before);
    }
}

TEST(StorePath, SqliteNamesAreNotFiles) {
    StoreTempDir t;
    for (const std::string& name : {std::string(":memory:"), "file:" + t.file("p.db"),
                                    std::string("file:p.db?mode=memory")}) {
        ProfileStore s;
        EXPECT_FALSE(s.open(name)) << name;
        EXPECT_EQ(s.outcome(), Outcome::NotOurs) << name;
    }
    EXPECT_TRUE(fs::is_empty(t.dir));
}

// A store that cannot be written is left exactly as it is; its values are still read.
TEST(StorePath, UnwritableStoreIsReportedAndLeftAsItIs) {
    struct Case {
        const char* name;
        mode_t fileMode, folderMode;
        Outcome outcome;
        const char* said;
    };
    const Case cases[] = {
        {"read-only file", 0444, 0777, Outcome::ReadOnly, "is read-only"},
        {"read-only folder", 0666, 0555, Outcome::ReadOnly, "read-only folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTempDir t;
        const std::string path = t.file("profile.db");
        makeStore(path, 4);
        chmod(path.c_str(), c.fileMode);
        chmod(t.dir.c_str(), c.folderMode);
        const auto before = t.fingerprint();
        std::string failure = inChild(true, [&]() -> std::string {
            ProfileStore s;
            if (s.open(path)) return "opened for saving";
            if (s.outcome() != c.outcome) return "outcome " + std::to_string(int(s.outcome()));
            if (s.message().find(c.said) == std::string::npos) return "said " + s.message();
            if (s.message().find("will not save") == std::string::npos) return s.message();
            if (!s.find("Key3") || s.find("Key3")->i != 3) return "values not read";
            return "";
        });
        EXPECT_EQ(failure, "");
        EXPECT_EQ(t.fingerprint(), before);
    }
}

// A run that only reads (--no-save, the dump) makes nothing, and says when the game itself
// would restore the backup; a store that is not there yet is simply empty, not a failure.
TEST(StorePath, ReadOnlyOpenSaysWhatTheGameWouldDo) {
    struct Case {
        const char* name;
        std::function<void(const StoreTempDir&)> make;
        bool opens;
        const char* said;  // "" for no message
    };
    const Case cases[] = {
        {"no store yet", [](auto&) {}, true, ""},
        {"missing beside a good backup",
         [](auto& t) {
             makeStore(t.file("profile.db"), 3);
             fs::remove(t.file("profile.db"));
         },
         false, "does not exist; the game will restore its backup"},
        {"no table beside a good backup",
         [](auto& t) {
             makeStore(t.file("profile.db"), 3);
             fs::remove(t.file("profile.db"));
             sql(t.file("profile.db"), "PRAGMA application_id=1296257094; CREATE TABLE x(y);");
         },
         false, "has no profile table; the game will restore its backup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTempDir t;
        c.make(t);
        const auto before = t.fingerprint();
        ProfileStore s;
        ProfileStore::Options o;
        o.readOnly = true;
        o.makeBackup = false;
        EXPECT_EQ(s.open(t.file("profile.db"), o), c.opens) << s.message();
        EXPECT_EQ(s.outcome(), c.opens ? Outcome::Opened : Outcome::CannotOpen);
        EXPECT_TRUE(s.keys().empty());
        if (*c.said)
            EXPECT_NE(s.message().find(c.said), std::string::npos) << s.message();
        else
            EXPECT_EQ(s.message(), "");
        EXPECT_EQ(t.fingerprint(), before);
    }
}

TEST(StorePath, MissingFolderIsReportedAndNothingIsMade) {
    const std::pair<const char*, const char*> cases[] = {
        {"no/such/folder/profile.db", "its folder"},
        {"notes.txt/profile.db", "notes.txt is not a folder"},  // a file where the folder is
    };
    for (const auto& [path, said] : cases) {
        SCOPED_TRACE(path);
        StoreTempDir t;
        std::ofstream(t.file("notes.txt")) << "notes\n";
        const auto before = t.fingerprint();
        ProfileStore s;
        EXPECT_FALSE(s.open(t.file(path)));
        EXPECT_EQ(s.outcome(), Outcome::NoFolder);
        EXPECT_NE(s.message().find(said), std::string::npos) << s.message();
        EXPECT_EQ(t.fingerprint(), before);
    }
}

// A new store that cannot be made on a full disk (here: a file size limit) leaves nothing behind:
// the path stays as it was, missing.
TEST(StorePath, NewStoreOnAFullDiskLeavesNothingBehind) {
    StoreTempDir t;
    std::string failure = inChild(false, [&]() -> std::string {
        FullDisk disk;
        disk.fill();
        ProfileStore s;
        if (s.open(t.file("profile.db"))) return "opened for saving";
        // A real full disk says so; the size limit shows as a write error.
        if (s.outcome() != Outcome::NoSpace && s.outcome() != Outcome::CannotOpen)
            return "outcome " + std::to_string(int(s.outcome()));
        return s.message().find("will not save") == std::string::npos ? s.message() : "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(fs::is_empty(t.dir));
}

// A full disk (here: a file size limit) fails a commit; it is reported once, retried at every
// commit, and saved when space comes back. Nothing is kept aside.
TEST(StorePath, FailedWriteIsRetriedAndReportedOnce) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 2);
    std::string failure = inChild(false, [&]() -> std::string {
        FullDisk disk;
        ProfileStore s;
        if (!s.open(path)) return "not opened: " + s.message();
        disk.fill();
        s.set("Cash", {PrefKind::Int, 700, 0, {std::string(20000, 'x')}});
        s.set("Big", {PrefKind::String, 0, 0, std::string(200000, 'y')});
        for (int frame = 0; frame < 5; ++frame)
            if (s.commit()) return "a commit on a full disk passed";
        if (!s.saveFailing()) return "not failing";
        int reports = 0;
        for (const std::string& line : Log::lines())
            reports += line.find("could not save") != std::string::npos;
        if (reports != 1) return "reported " + std::to_string(reports) + " times";
        disk.free();
        if (!s.commit()) return "not saved when space came back";
        s.close();
        return ProfileStore::writesLost() ? "writes lost" : "";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(countAside(t), 0);
    ProfileStore s;
    ASSERT_TRUE(s.open(path));
    ASSERT_NE(s.find("Cash"), nullptr);
    EXPECT_EQ(s.find("Cash")->i, 700);
    EXPECT_NE(s.find("Key1"), nullptr);
}

// The service retries at every frame's end and shows the player the failure once per stretch.
TEST(StorePath, ServiceShowsAFailingSaveOnce) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 1);
    std::string failure = inChild(false, [&]() -> std::string {
        FullDisk disk;
        int shown = 0;
        StoreService::saveFailedPresenter = [&] { ++shown; };
        StoreService service(path);
        disk.fill();
        Prefs::setString("Big", std::string(200000, 'y'));
        for (int frame = 0; frame < 5; ++frame) service.endOfFrame();
        if (shown != 1) return "shown " + std::to_string(shown) + " times";
        disk.free();
        service.endOfFrame();
        if (service.store().hasPending()) return "not saved at the next frame";
        disk.fill();
        Prefs::setString("Big", std::string(200000, 'z'));
        service.endOfFrame();
        disk.free();
        StoreService::saveFailedPresenter = nullptr;
        return shown == 2 ? "" : "a new failure not shown";
    });
    EXPECT_EQ(failure, "");
}

TEST(StorePath, WritesThatNeverSavedMarkTheRun) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 1);
    std::string failure = inChild(false, [&]() -> std::string {
        FullDisk disk;
        ProfileStore s;
        if (!s.open(path)) return "not opened";
        disk.fill();
        s.set("Big", {PrefKind::String, 0, 0, std::string(200000, 'y')});
        s.close();
        return ProfileStore::writesLost() ? "" : "lost writes not marked";
    });
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(integrityOk(path, SQLITE_OPEN_READWRITE));
}

// A store that is missing, empty or without our table beside a good backup gets the backup.
TEST(StorePath, LostStoreBesideGoodBackupIsRestored) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> lose;
    };
    const Case cases[] = {
        {"missing", [](const std::string& p) { fs::remove(p); }},
        {"empty", [](const std::string& p) { fs::resize_file(p, 0); }},
        {"without the table",
         [](const std::string& p) {
             sql(p, "DROP TABLE prefs;");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTempDir t;
        const std::string path = t.file("profile.db");
        makeStore(path, 5);
        c.lose(path);
        {
            ProfileStore s;
            ASSERT_TRUE(s.open(path)) << s.message();
            EXPECT_EQ(s.outcome(), Outcome::Restored) << s.message();
            EXPECT_NE(s.message().find("backup was restored"), std::string::npos);
            ASSERT_NE(s.find("Key4"), nullptr);
        }
        ProfileStore again;
        ASSERT_TRUE(again.open(path));
        EXPECT_EQ(again.outcome(), Outcome::Opened);
        EXPECT_EQ(again.keys().size(), 5u);
    }
}

size_t backupKeys(const std::string& path) {
    ProfileStore b;
    ProfileStore::Options o;
    o.readOnly = true;
    return b.open(path + ".bak", o) ? b.keys().size() : 0;
}

TEST(StorePath, BackupIsNotReplacedByAnEmptierStoreWithoutAReset) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 6);
    EXPECT_EQ(backupKeys(path), 6u);
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        s.erase("Key0");
        s.erase("Key1");
    }
    Log::clear();
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
    }
    EXPECT_EQ(backupKeys(path), 6u);
    bool logged = false;
    for (const std::string& line : Log::lines())
        logged = logged || line.find("kept the backup") != std::string::npos;
    EXPECT_TRUE(logged);
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        s.eraseAll();  // a reset: the next backup may be emptier
        s.set("GameStatus", {PrefKind::Int, 1, 0, {}});
    }
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
    }
    EXPECT_EQ(backupKeys(path), 1u);
}

// What stands at the backup's path and is not a store of ours is never replaced by a backup.
TEST(StorePath, WhatIsNotABackupOfOursIsLeftAtTheBackupPath) {
    const std::pair<const char*, const char*> others[] = {
        {"database of another program (no id)", "CREATE TABLE accounts(id, balance);"},
        {"database of another program (its id)", "PRAGMA application_id=77; CREATE TABLE n(x);"},
    };
    for (const auto& [name, statements] : others) {
        SCOPED_TRACE(name);
        StoreTempDir t;
        const std::string path = t.file("profile.db");
        sql(path + ".bak", statements);
        const std::string before = t.fingerprint().at("profile.db.bak");
        Log::clear();
        makeStore(path, 2);
        EXPECT_EQ(t.fingerprint().at("profile.db.bak"), before);
        bool said = false;
        for (const std::string& line : Log::lines())
            said = said || line.find("is not a backup of ours") != std::string::npos;
        EXPECT_TRUE(said);
    }
}

// A damaged backup is kept aside like a damaged store when a new backup takes its place: the
// bytes that might still be rescued are never overwritten.
TEST(StorePath, DamagedBackupIsKeptAsideNotOverwritten) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 300);
    const std::string junk(5000, '\x05');
    // The store's header (with its mark) stays; the pages behind it are lost.
    {
        std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(1024);
        f << std::string(fs::file_size(path) - 1024, 'x');
    }
    std::ofstream(path + ".bak", std::ios::binary | std::ios::trunc) << junk;
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.outcome(), Outcome::StartedNew) << s.message();
    }
    EXPECT_EQ(countAside(t), 2);
    bool kept = false;
    for (auto& e : fs::directory_iterator(t.dir)) {
        if (e.path().filename().string().rfind("profile.db.bak.corrupt-", 0) != 0) continue;
        std::ifstream in(e.path(), std::ios::binary);
        kept = std::string((std::istreambuf_iterator<char>(in)), {}) == junk;
    }
    EXPECT_TRUE(kept);
    EXPECT_EQ(backupKeys(path), 0u);  // the new backup is a good, empty store
    EXPECT_TRUE(fs::exists(path + ".bak"));
}

// Without a private folder for copies the backup cannot be checked: it is never replaced, and
// a damaged store still gets it back (the restored copy is checked when it opens).
TEST(StorePath, BackupThatCannotBeCheckedIsKept) {
    StoreTempDir t;
    const std::string path = t.file("profile.db");
    makeStore(path, 5);
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(path));
        s.set("Sixth", {PrefKind::Int, 6, 0, {}});
    }
    const std::string before = t.fingerprint().at("profile.db.bak");
    std::string failure = inChild(false, [&]() -> std::string {
        Log::setEcho(false);
        setenv("TMPDIR", t.file("no-such-folder").c_str(), 1);
        {
            ProfileStore s;
            if (!s.open(path)) return "not opened: " + s.message();
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(3000, '\x03');
        ProfileStore s;
        if (!s.open(path) || s.outcome() != Outcome::Restored) return "not restored: " + s.message();
        return s.find("Key4") ? "" : "backup values missing";
    });
    EXPECT_EQ(failure, "");
    EXPECT_EQ(t.fingerprint().at("profile.db.bak"), before);
}

// Damage beside a backup: keeping the file aside or restoring the backup may fail; the bad
// file is never deleted and the failure is what is reported.
TEST(StorePath, FailedRecoveryIsReportedAndDeletesNothing) {
    const std::string junk(5000, '\x01');
    {
        SCOPED_TRACE("keep-aside fails");
        StoreTempDir t;
        const std::string path = t.file("profile.db");
        makeStore(path, 3);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        chmod(t.dir.c_str(), 0555);
        const auto before = t.fingerprint();
        std::string failure = inChild(true, [&]() -> std::string {
            ProfileStore s;
            if (s.open(path)) return "opened";
            if (s.outcome() != Outcome::RecoveryFailed) return "outcome " + s.message();
            if (s.message().find("could not be kept aside") == std::string::npos)
                return s.message();
            return "";
        });
        EXPECT_EQ(failure, "");
        EXPECT_EQ(t.fingerprint(), before);
    }
    {
        SCOPED_TRACE("restore fails");
        StoreTempDir t;
        const std::string path = t.file("profile.db");
        makeStore(path, 3);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        fs::create_directory(path + ".restore");  // in the way of the restored copy
        ProfileStore s;
        EXPECT_FALSE(s.open(path));
        EXPECT_EQ(s.outcome(), Outcome::RecoveryFailed);
        EXPECT_NE(s.message().find("restoring the backup"), std::string::npos) << s.message();
        EXPECT_EQ(countAside(t), 1);
        EXPECT_EQ(backupKeys(path), 3u);
    }
}

}  // namespace
}  // namespace mc
