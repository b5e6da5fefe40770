// ProfileStore: opening the store file, checking it, loading it, keeping an unreadable file
// aside, restoring the last good backup and making a new backup after every good open.
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include "platform/core/GameMath.h"
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"

namespace mc {
namespace fs = std::filesystem;
namespace {

bool isBusy(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A file that exists but is too short for a database header, or carries another header, is
// unreadable (an empty file is a valid new database to SQLite, but here it is a lost profile).
bool headerLooksWrong(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;
    auto size = fs::file_size(path, ec);
    if (ec) return true;
    if (size == 0) return fs::exists(path + ".bak", ec);
    if (size < 100) return true;
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    in.read(head, sizeof head);
    return !in || std::string(head, 16) != std::string("SQLite format 3\0", 16);
}

std::string timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

bool ProfileStore::open(const std::string& path) { return open(path, Options{}); }

bool ProfileStore::open(const std::string& path, const Options& options) {
    close();
    options_ = options;
    path_ = path;
    message_.clear();
    recovered_ = false;
    values_.clear();
    pending_.clear();
    clearAll_ = false;
    state_ = State::MemoryOnly;

    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string why;
    OpenResult r = headerLooksWrong(path) ? (why = "not a profile database", OpenResult::Unreadable)
                                          : tryOpen(path, why);
    if (r == OpenResult::Ok) {
        state_ = State::Saving;
        if (options_.makeBackup) makeBackup();
        return true;
    }
    if (r == OpenResult::Busy) {
        state_ = State::Busy;
        message_ =
            "Profile store " + path + " is in use by another process; this run will not save.";
        Log::info(message_);
        return false;
    }

    // Unreadable: keep the file for inspection, then restore the last good backup.
    const std::string aside = keepAside(path);
    const std::string backup = path + ".bak";
    std::string backupWhy;
    // The store is open again after the damage; the message says how it was recovered.
    const auto recoveredWith = [&](const char* outcome) {
        state_ = State::Saving;
        recovered_ = true;
        message_ = "Profile store " + path + " could not be read (" + why + "); it was kept as " +
                   aside + outcome;
        Log::info(message_);
    };
    if (fs::exists(backup, ec) && restoreBackup(backup, path)) {
        values_.clear();
        if (tryOpen(path, backupWhy) == OpenResult::Ok) {
            recoveredWith(" and the last backup was restored.");
            return true;
        }
        closeDb();
        keepAside(path);
    }
    values_.clear();
    if (tryOpen(path, backupWhy) == OpenResult::Ok) {
        recoveredWith(" and no usable backup was found, so a new profile was started.");
        if (options_.makeBackup) makeBackup();
        return true;
    }
    closeDb();
    message_ =
        "Profile store " + path + " cannot be created (" + backupWhy + "); this run will not save.";
    Log::info(message_);
    return false;
}

ProfileStore::OpenResult ProfileStore::tryOpen(const std::string& path, std::string& why) {
    closeDb();
    int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        bool busy = isBusy(code);
        closeDb();
        return busy ? OpenResult::Busy : OpenResult::Unreadable;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);

    // One process at a time: exclusive locking, taken by the first read in WAL mode.
    const char* setup[] = {"PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL",
                           "PRAGMA synchronous=NORMAL"};
    for (const char* sql : setup)
        if ((rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)) != SQLITE_OK) return fail(rc);

    sqlite3_stmt* check = nullptr;
    if ((rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check);
    bool healthy = false;
    if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(check, 0);
        healthy = t && std::string(reinterpret_cast<const char*>(t)) == "ok";
        if (!healthy) why = t ? reinterpret_cast<const char*>(t) : "check failed";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc);
    if (!healthy) {
        closeDb();
        return OpenResult::Unreadable;
    }

    rc =
        sqlite3_exec(db_,
                     "BEGIN IMMEDIATE;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                     "NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID;"
                     "COMMIT;",
                     nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    if (!loadRows(why)) {
        closeDb();
        return OpenResult::Unreadable;
    }
    if (!prepareStatements()) return fail(sqlite3_errcode(db_));
    return OpenResult::Ok;
}

bool ProfileStore::loadRows(std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st,
                           nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        Entry e;
        switch (sqlite3_column_int(st, 1)) {
            case static_cast<int>(PrefKind::Int):
                e.kind = PrefKind::Int;
                e.i = saturateToInt32(sqlite3_column_int64(st, 2));
                break;
            case static_cast<int>(PrefKind::Float): {
                e.kind = PrefKind::Float;
                double d = sqlite3_column_double(st, 3);
                e.f = std::isfinite(d) ? static_cast<float>(d) : 0.0f;
                break;
            }
            case static_cast<int>(PrefKind::String): {
                e.kind = PrefKind::String;
                const unsigned char* t = sqlite3_column_text(st, 4);
                if (t)
                    e.s.assign(reinterpret_cast<const char*>(t),
                               static_cast<size_t>(sqlite3_column_bytes(st, 4)));
                break;
            }
            default:
                continue;  // a row this program did not write
        }
        values_[std::move(key)] = std::move(e);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

void ProfileStore::makeBackup() {
    const std::string backup = path_ + ".bak";
    const std::string tmp = backup + ".tmp";
    std::error_code ec;
    fs::remove(tmp, ec);
    sqlite3* dst = nullptr;
    bool ok = sqlite3_open_v2(tmp.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", db_, "main");
        ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        ok = (b ? sqlite3_backup_finish(b) == SQLITE_OK : false) && ok;
    }
    if (dst) sqlite3_close_v2(dst);
    // The backup replaces the previous one only once it is complete.
    if (ok) fs::rename(tmp, backup, ec);
    if (!ok || ec) {
        Log::info("Profile store: could not write the backup " + backup);
        fs::remove(tmp, ec);
    }
}

std::string ProfileStore::keepAside(const std::string& path) {
    std::error_code ec;
    std::string base = path + ".corrupt-" + timestamp();
    std::string aside = base;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) fs::remove(path, ec);
    // The write-ahead log belongs to the bad file: it must not be replayed onto the backup.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code e2;
        if (fs::exists(path + suffix, e2)) {
            fs::rename(path + suffix, aside + suffix, e2);
            if (e2) fs::remove(path + suffix, e2);
        }
    }
    return aside;
}

bool ProfileStore::restoreBackup(const std::string& backup, const std::string& path) {
    std::error_code ec;
    const std::string tmp = path + ".restore";
    fs::copy_file(backup, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace mc
