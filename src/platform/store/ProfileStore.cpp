// ProfileStore: values in memory, pending writes and the per-commit transaction.
// Opening, checking, recovery and backup are in ProfileStoreOpen.cpp.
#include "platform/store/ProfileStore.h"

#include <sqlite3.h>
#include "platform/core/Log.h"

namespace mc {
namespace {

// Answers reads from values_ and records each change in pending_ as well, where a later change to
// a key replaces the earlier one. commit() replays pending_ inside one SQLite transaction and
// empties it only on success, so a failed save can be repeated in full. With a database open,
// prepareStatements() must have succeeded before a commit that has keys to write. Prefs reaches
// the store through active(), which falls back to an in-memory store when none is installed.
ProfileStore* gActive = nullptr;
// Only close() sets this and nothing resets it, so one lost save marks the whole run.
bool gWritesLost = false;

ProfileStore& memoryStore() {
    static ProfileStore store;
    return store;
}

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

ProfileStore::ProfileStore() = default;

ProfileStore::~ProfileStore() {
    close();
    // Uninstalls only itself, so active() never returns a destroyed store and another installed
    // store stays in place.
    if (gActive == this) gActive = nullptr;
}

ProfileStore& ProfileStore::active() { return gActive ? *gActive : memoryStore(); }

void ProfileStore::setActive(ProfileStore* store) { gActive = store; }

const std::string& ProfileStore::recoveryMessage() { return active().message(); }

bool ProfileStore::writesLost() { return gWritesLost; }

const ProfileStore::Entry* ProfileStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void ProfileStore::set(std::string_view key, Entry e) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    // Copied here because the same entry is moved into pending_ below.
    it->second = e;
    auto p = pending_.find(key);
    if (p == pending_.end())
        pending_.emplace(std::string(key), std::move(e));
    else
        p->second = std::move(e);
}

void ProfileStore::erase(std::string_view key) {
    auto it = values_.find(key);
    // A key absent from values_ needs no new deletion. A key that was set but not yet committed
    // still queues one, which simply matches no row.
    if (it == values_.end()) return;
    values_.erase(it);
    auto p = pending_.find(key);
    if (p == pending_.end())
        pending_.emplace(std::string(key), std::nullopt);
    else
        p->second.reset();
}

void ProfileStore::eraseAll() {
    values_.clear();
    // Earlier pending changes are pointless once the table is emptied. Values set after this call
    // collect in pending_ again, and commit() writes them after the DELETE.
    pending_.clear();
    clearAll_ = true;
}

std::vector<std::string> ProfileStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

bool ProfileStore::commit() {
    if (!hasPending()) return true;
    if (!db_) {
        // Running without a file: the values already live in memory.
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    // IMMEDIATE takes the write lock at the start, so a store locked by another connection fails
    // here and not halfway through the rows.
    bool ok = exec(db_, "BEGIN IMMEDIATE");
    // An erased profile counts its resets: a backup may then be replaced by an emptier store.
    const std::string reset = "PRAGMA user_version=" + std::to_string(resetCount_ + 1);
    // The raised count is part of the transaction, while resetCount_ itself changes only after
    // COMMIT. With resetCount_ at 2, every retry therefore writes 3.
    if (ok && clearAll_) ok = exec(db_, "DELETE FROM prefs") && exec(db_, reset.c_str());
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* st = it->second ? upsert_ : remove_;
        sqlite3_reset(st);
        // Bindings survive a reset. Without this, an Int row written after a String row would
        // carry the earlier text in sval; now its unused columns are NULL.
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // A deletion binds the key alone, as remove_ has no other parameter.
        if (const auto& e = it->second) {
            sqlite3_bind_int(st, 2, static_cast<int>(e->kind));
            switch (e->kind) {
                case PrefKind::Int:
                    sqlite3_bind_int64(st, 3, e->i);
                    break;
                case PrefKind::Float:
                    sqlite3_bind_double(st, 4, e->f);
                    break;
                case PrefKind::String:
                    sqlite3_bind_text(st, 5, e->s.data(), static_cast<int>(e->s.size()),
                                      SQLITE_TRANSIENT);
                    break;
                case PrefKind::None:
                    break;
            }
        }
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    if (ok) ok = exec(db_, "COMMIT");
    if (!ok) {
        // Logged for the first failure in a row only. The error text is read before ROLLBACK,
        // because later calls on the connection can replace it.
        if (!commitFailed_)
            Log::info("Profile store: could not save (" + std::string(sqlite3_errmsg(db_)) +
                      "); will retry");
        exec(db_, "ROLLBACK");
        // A full disk: give the write-ahead log's space back before the next try.
        exec(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
        commitFailed_ = true;
        return false;  // the writes stay pending and are tried again at the next commit
    }
    if (commitFailed_) Log::info("Profile store: saving again");
    if (clearAll_) ++resetCount_;
    commitFailed_ = false;
    pending_.clear();
    clearAll_ = false;
    return true;
}

bool ProfileStore::prepareStatements() {
    const char* up =
        "INSERT INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, ival = excluded.ival, "
        "fval = excluded.fval, sval = excluded.sval";
    const char* rm = "DELETE FROM prefs WHERE key = ?1";
    return sqlite3_prepare_v2(db_, up, -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, rm, -1, &remove_, nullptr) == SQLITE_OK;
}

void ProfileStore::closeDb() {
    // Statements are finalized before the connection, since sqlite3_close_v2 keeps a connection
    // alive while any of its statements remain.
    if (upsert_) sqlite3_finalize(upsert_);
    if (remove_) sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void ProfileStore::close() {
    if (!db_) {
        commit();  // a store without a file keeps its values in memory
    } else if (!commit()) {
        // closeDb() below drops the connection even after a failed commit, so this is the last
        // chance to record the loss.
        gWritesLost = true;
        Log::info("Profile store: " + std::to_string(pending_.size()) +
                  " changes could not be saved to " + path_);
    }
    closeDb();
    if (state_ == State::Saving) state_ = State::MemoryOnly;
}

}  // namespace mc
