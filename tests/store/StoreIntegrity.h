// SQLite's own integrity check of a store file, for tests that damage or kill the store.
#pragma once
#include <sqlite3.h>
#include <string>

namespace mc {

// True when the file opens with `openFlags` and PRAGMA integrity_check answers "ok".
inline bool integrityOk(const std::string& path, int openFlags = SQLITE_OPEN_READONLY) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.c_str(), &db, openFlags, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            ok = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

}  // namespace mc
