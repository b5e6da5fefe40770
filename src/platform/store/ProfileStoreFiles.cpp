// ProfileStore: the files beside the store. The backup (made after a good open, replaced only
// by a store that is not emptier without a logged reason), keeping a damaged store aside (never
// deleting it), restoring the backup, and reading a store through a private copy so that the
// file itself stays exactly as it was.
#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreFileProbe.h"

namespace mc {
namespace fs = std::filesystem;
namespace {

using Kind = StoreFileProbe::Kind;

std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Options to read a file without waiting, writing anything or saying anything.
ProfileStore::Options lookingOnly() {
    ProfileStore::Options o;
    o.readOnly = true;
    o.makeBackup = false;
    o.busyTimeoutMs = 0;
    o.quiet = true;
    return o;
}

// A path the store may replace: nothing there, or a file that is (or was) a store of ours.
bool replaceable(const std::string& path) {
    const StoreFileProbe p = StoreFileProbe::inspect(path);
    switch (p.kind) {
        case Kind::Missing:
        case Kind::Empty:
        case Kind::Binary:
            return true;
        case Kind::Database: {
            if (p.foreignDatabase()) return false;
            // Without an id it may still be another program's (its tables say so).
            ProfileStore store;
            store.open(path, lookingOnly());
            return store.outcome() != ProfileStore::Outcome::NotOurs;
        }
        default:
            return false;
    }
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

// A private folder removed with everything in it when the copy is done.
struct PrivateFolder {
    std::string dir;
    PrivateFolder() {
        std::error_code ec;
        std::string tmpl = (fs::temp_directory_path(ec) / "motocity-profile-XXXXXX").string();
        if (!ec && mkdtemp(tmpl.data())) dir = tmpl;
    }
    ~PrivateFolder() {
        std::error_code ec;
        if (!dir.empty()) fs::remove_all(dir, ec);
    }
};

}  // namespace

bool ProfileStore::backupUsable(const std::string& backup, size_t* keys, int* resets,
                                bool* checked) {
    if (checked) *checked = true;
    ProfileStore copy;
    // Quiet: a missing or bad backup is reported by the open that needed it.
    const bool opened = copy.open(backup, lookingOnly());
    if (!opened && copy.copyFailed_) {
        // Not known to be bad: never replaced on this evidence.
        if (checked) *checked = false;
        return StoreFileProbe::inspect(backup).kind == Kind::Database;
    }
    if (!opened || copy.outcome_ != Outcome::Opened || !copy.hadTable_) return false;
    if (keys) *keys = copy.values_.size();
    if (resets) *resets = copy.resetCount_;
    return true;
}

void ProfileStore::makeBackup() {
    const std::string backup = path_ + ".bak";
    const std::string tmp = backup + ".tmp";
    size_t backupKeys = 0;
    int backupResets = 0;
    bool checked = true;
    if (backupUsable(backup, &backupKeys, &backupResets, &checked)) {
        if (!checked) {
            Log::info("Profile store: the backup " + backup +
                      " could not be checked (no private copy); it is left as it is");
            return;
        }
        if (values_.size() < backupKeys && resetCount_ <= backupResets) {
            Log::info("Profile store: kept the backup " + backup + " (" +
                      std::to_string(backupKeys) + " keys) rather than replace it with " +
                      std::to_string(values_.size()) + " keys; no reset of the profile was recorded");
            return;
        }
        if (values_.size() < backupKeys)
            Log::info("Profile store: the profile was reset since the last backup; the backup " +
                      backup + " now holds " + std::to_string(values_.size()) + " keys");
    } else if (exists(backup)) {
        if (!replaceable(backup)) {
            Log::info("Profile store: " + backup + " is not a backup of ours; it is left alone");
            return;
        }
        // A damaged backup is kept aside like a damaged store, never overwritten.
        std::string aside, why;
        if (StoreFileProbe::inspect(backup).kind != Kind::Empty &&
            !keepAside(backup, aside, why)) {
            Log::info("Profile store: the backup " + backup + " is not usable and could not be "
                      "kept aside (" + why + "); it is left as it is");
            return;
        }
        Log::info("Profile store: the backup " + backup + " was not usable" +
                  (aside.empty() ? "" : "; it was kept as " + aside) + " and is replaced");
    }
    if (!replaceable(tmp)) {
        Log::info("Profile store: " + tmp + " is in the way; no backup was made");
        return;
    }
    std::error_code ec;
    fs::remove(tmp, ec);
    sqlite3* dst = nullptr;
    bool ok = sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", db_, "main");
        ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        ok = (b ? sqlite3_backup_finish(b) == SQLITE_OK : false) && ok;
        // A rollback-journal file: reading it never needs a write-ahead log beside it.
        ok = ok && sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) ==
                       SQLITE_OK;
    }
    if (dst) sqlite3_close_v2(dst);
    // The backup replaces the previous one only once it is complete.
    if (ok) fs::rename(tmp, backup, ec);
    if (!ok || ec) {
        Log::info("Profile store: could not write the backup " + backup);
        fs::remove(tmp, ec);
    }
}

bool ProfileStore::keepAside(const std::string& path, std::string& aside, std::string& why) {
    aside.clear();
    std::error_code ec;
    const std::string base = path + ".corrupt-" + timestamp();
    std::string name = base;
    for (int n = 2; exists(name) || exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
    if (exists(path)) {
        fs::rename(path, name, ec);
        if (ec) {
            why = ec.message();
            return false;  // left where it is: nothing is deleted
        }
        aside = name;
    }
    // The write-ahead log belongs to the bad file: it must not be replayed onto the backup.
    if (exists(path + "-wal")) {
        fs::rename(path + "-wal", name + "-wal", ec);
        if (ec) {
            why = "its write-ahead log could not be moved: " + ec.message();
            std::error_code back;
            if (!aside.empty()) fs::rename(aside, path, back);
            aside.clear();
            return false;
        }
    }
    if (exists(path + "-shm")) fs::rename(path + "-shm", name + "-shm", ec);
    return true;
}

bool ProfileStore::restoreBackup(const std::string& backup, const std::string& path,
                                 std::string& why) {
    std::error_code ec;
    const std::string tmp = path + ".restore";
    if (!replaceable(tmp)) {
        why = tmp + " is in the way";
        return false;
    }
    fs::copy_file(backup, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(tmp, path, ec);
    if (ec) {
        why = ec.message();
        std::error_code e2;
        fs::remove(tmp, e2);
    }
    return !ec;
}

ProfileStore::OpenResult ProfileStore::loadCopy(const std::string& path, std::string& why) {
    values_.clear();
    copyFailed_ = true;
    PrivateFolder folder;
    if (folder.dir.empty()) {
        why = "no private folder for a copy";
        return OpenResult::Failed;
    }
    const std::string copy = folder.dir + "/profile.db";
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    if (!ec && exists(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal", ec);
    if (ec) {
        why = ec.message();
        return OpenResult::Failed;
    }
    copyFailed_ = false;
    const Options saved = options_;
    options_.readOnly = true;
    OpenResult r = tryOpen(copy, why);
    closeDb();
    options_ = saved;
    if (r != OpenResult::Ok) values_.clear();
    return r;
}

}  // namespace mc
