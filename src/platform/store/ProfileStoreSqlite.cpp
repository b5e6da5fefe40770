// ProfileStore: one file opened with SQLite. It is checked to be a store of ours (application
// id, tables, columns, quick_check) before anything is written; then the write-ahead log is set
// up with its bounds, the table made and the rows loaded. SQLite's answers become the reasons
// the open can give (busy, damaged, not ours, read-only, no space).
#include <sqlite3.h>

#include <cmath>
#include "platform/core/GameMath.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreFileProbe.h"

namespace mc {
namespace {

// A null rc is allowed, for callers that need no more than success or failure. With a pointer, the
// code is stored on success as well, so a caller's rc is overwritten either way.
bool exec(sqlite3* db, const char* sql, int* rc = nullptr) {
    int r = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc) *rc = r;
    return r == SQLITE_OK;
}

}  // namespace

// Turns an SQLite code into an open result and closes the connection, so callers must finalize
// their statements first and not touch db_ afterwards.
ProfileStore::OpenResult ProfileStore::classify(int rc, std::string& why) {
    // A reason already set by the caller is kept. The message belongs to the connection, so it is
    // copied before closeDb; with no connection the text comes from the code alone.
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    closeDb();
    // Extended codes are switched on in tryOpen, and their low byte is the primary code. For
    // example SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY; without the mask it
    // would land in Failed.
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenResult::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenResult::Damaged;
        case SQLITE_READONLY:
            return OpenResult::ReadOnly;
        case SQLITE_FULL:
            return OpenResult::NoSpace;
        default:
            return OpenResult::Failed;
    }
}

ProfileStore::OpenResult ProfileStore::tryOpen(const std::string& path, std::string& why,
                                               bool createTable) {
    closeDb();
    // checkSchema can set this flag but not clear it, so an earlier attempt's answer must be
    // dropped here.
    hadTable_ = false;
    const bool ro = options_.readOnly;
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             ro ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return classify(rc, why);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, options_.busyTimeoutMs);
    // SQLite may open a write-protected file read-only although writing was asked for, and still
    // report success. Asking here gives a clear reason before any later write fails.
    if (!ro && sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        closeDb();
        return OpenResult::ReadOnly;
    }
    // One process at a time: exclusive locking, taken by the first read and kept.
    if (!ro && !exec(db_, "PRAGMA locking_mode=EXCLUSIVE", &rc)) return classify(rc, why);
    // Nothing is written before the file is known to be a store of ours.
    OpenResult checked = checkSchema(why);
    // classify may already have closed the connection inside checkSchema, so closeDb has to accept
    // being called twice.
    if (checked != OpenResult::Ok) {
        closeDb();
        return checked;
    }
    // These opens stop before the journal setup, the CREATE TABLE and prepareStatements, so no
    // write statements are prepared for them. With no table, Ok comes with hadTable_ false and a
    // closed connection.
    if (ro || (!hadTable_ && !createTable)) {
        if (hadTable_ && !loadRows(why)) return classify(sqlite3_errcode(db_), why);
        if (!hadTable_) closeDb();  // no table: nothing to read, nothing written
        return OpenResult::Ok;
    }
    // WAL bounded on a nearly full disk: checkpoint every 100 pages, truncate to 1 MB after.
    const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                           "PRAGMA wal_autocheckpoint=100", "PRAGMA journal_size_limit=1048576"};
    // The settings run before BEGIN because SQLite cannot switch to WAL inside a transaction. With
    // 4096-byte pages, 100 pages are about 400 KB, well under the 1048576-byte limit.
    for (const char* sql : setup)
        if (!exec(db_, sql, &rc)) return classify(rc, why);
    // One transaction covers the table and the application id, so an interrupted open leaves both
    // or neither. IMMEDIATE takes the write lock at the start, and IF NOT EXISTS keeps an existing
    // table with its rows.
    std::string make =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
        "NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID;";
    if (!marked_)
        make += "PRAGMA application_id=" +
                std::to_string(static_cast<int32_t>(StoreFileProbe::kApplicationId)) + ";";
    make += "COMMIT;";
    // sqlite3_exec stops at the first failing statement, which can leave the transaction open,
    // hence the ROLLBACK. That call is not given rc, so the result is still chosen from the first
    // error.
    if (!exec(db_, make.c_str(), &rc)) {
        exec(db_, "ROLLBACK");
        return classify(rc, why);
    }
    if (!loadRows(why)) return classify(sqlite3_errcode(db_), why);
    if (!prepareStatements()) return classify(sqlite3_errcode(db_), why);
    return OpenResult::Ok;
}

// Decides whether the file is ours in steps: application id, object names, columns, then content.
// It also sets marked_, hadTable_ and resetCount_ for the rest of the open. Statements are
// finalized before classify closes the connection.
ProfileStore::OpenResult ProfileStore::checkSchema(std::string& why) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &st, nullptr);
    // Opening does not yet read the file, so other bytes or another process's lock can first show
    // up here, as SQLITE_NOTADB or SQLITE_BUSY.
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    const uint32_t id = rc == SQLITE_ROW ? static_cast<uint32_t>(sqlite3_column_int(st, 0)) : 0;
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return classify(rc, why);
    const bool ours = id == StoreFileProbe::kApplicationId;
    marked_ = ours;
    // Id 0 is SQLite's default and proves nothing either way, so such a file goes on to be judged
    // by its contents.
    if (id != 0 && !ours) {
        why = "is another program's SQLite database, not a profile store";
        return OpenResult::NotOurs;
    }
    // An unmarked database is ours only when it holds our table and nothing else.
    bool others = false;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT name, type FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'",
                            -1, &st, nullptr);
    if (rc != SQLITE_OK) return classify(rc, why);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // Both name and type must match: a view called prefs counts as a foreign object.
        if (name && type && std::string(name) == "prefs" && std::string(type) == "table")
            hadTable_ = true;
        else
            others = true;
    }
    sqlite3_finalize(st);
    // The loop ends on an error as well as on the last row. Without this test a half-read list
    // could pass for a complete one.
    if (rc != SQLITE_DONE) return classify(rc, why);
    if (hadTable_) {
        std::string columns;
        rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs')", -1, &st,
                                nullptr);
        if (rc != SQLITE_OK) return classify(rc, why);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (const auto* c = sqlite3_column_text(st, 0))
                columns += std::string(reinterpret_cast<const char*>(c)) + " ";
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return classify(rc, why);
        // Each name is followed by a space, hence the one at the end. Order counts too: a table of
        // key and value gives "key value " and is refused. A change to the CREATE TABLE columns in
        // tryOpen must be made here as well.
        if (columns != "key kind ival fval sval ") {
            why = ours ? "its table has columns " + columns
                       : "holds an SQLite database with another prefs table, not a profile store";
            return ours ? OpenResult::Damaged : OpenResult::NotOurs;
        }
    }
    // Extra objects are tolerated in a marked store. An unmarked file passes when it is empty or
    // holds just prefs, and tryOpen may then mark it.
    if (others && !ours) {
        why = "holds an SQLite database of another program, not a profile store";
        return OpenResult::NotOurs;
    }
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(st);
    std::string verdict;
    if (rc == SQLITE_ROW)
        if (const auto* t = sqlite3_column_text(st, 0))
            verdict = reinterpret_cast<const char*>(t);
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return classify(rc, why);
    if (verdict != "ok") {
        why = verdict.empty() ? "check failed" : verdict;
        return OpenResult::Damaged;
    }
    rc = sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &st, nullptr);
    // A failed read here leaves resetCount_ as it was and does not fail the open.
    if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) resetCount_ = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return OpenResult::Ok;
}

// Copies the table's rows into values_ without emptying it first. On failure it sets why itself,
// and classify then keeps that text.
bool ProfileStore::loadRows(std::string& why) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &st,
                           nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // SQLite's column types are not strict, so a key can be stored as a blob even in a TEXT
        // column. Such rows are skipped.
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        Entry e;
        switch (sqlite3_column_int(st, 1)) {
            case static_cast<int>(PrefKind::Int):
                e.kind = PrefKind::Int;
                // The value is read as 64 bits because sqlite3_column_int would silently drop the
                // high half: 4294967297 would read as 1.
                e.i = saturateToInt32(sqlite3_column_int64(st, 2));
                break;
            case static_cast<int>(PrefKind::Float): {
                e.kind = PrefKind::Float;
                double d = sqlite3_column_double(st, 3);
                // A stored infinity becomes 0, and so does NULL, which SQLite reads as 0.0.
                e.f = std::isfinite(d) ? static_cast<float>(d) : 0.0f;
                break;
            }
            case static_cast<int>(PrefKind::String): {
                e.kind = PrefKind::String;
                const unsigned char* t = sqlite3_column_text(st, 4);
                // SQL NULL gives a null pointer and leaves the string empty. The byte count, not a
                // terminator, sets the length, so embedded NULs survive.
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

}  // namespace mc
