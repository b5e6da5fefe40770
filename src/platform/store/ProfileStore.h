// ProfileStore: the profile's keys and values in memory, backed by one SQLite file in WAL mode.
// Reads come from memory; writes wait in a pending set until commit() writes them in one
// transaction. Opening checks the file; an unreadable file is kept aside and the last good
// backup (made at every successful open) is restored. A file held by another process is left
// alone and the run goes on without saving.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/store/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace mc {

class ProfileStore {
public:
    struct Entry {
        PrefKind kind = PrefKind::None;
        int32_t i = 0;
        float f = 0;
        std::string s;
    };
    struct Options {
        int busyTimeoutMs = 1500;  // wait this long for a store held by another process
        bool makeBackup = true;    // copy the store beside itself after a successful open
    };
    enum class State : uint8_t { MemoryOnly, Saving, Busy };

    ProfileStore();
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Opens (or creates) the store file and loads it. False when the run cannot save (the file
    // is busy or no file could be made); the values then live in memory only.
    bool open(const std::string& path);
    bool open(const std::string& path, const Options& options);
    // Commits pending writes and closes the file; the values stay readable in memory.
    void close();
    // Writes pending changes in one transaction. True when nothing is left pending.
    bool commit();

    State state() const { return state_; }
    bool saving() const { return state_ == State::Saving; }
    const std::string& path() const { return path_; }
    // What happened at the last open when it was not a plain open (recovery, busy), else "".
    const std::string& message() const { return message_; }
    bool recovered() const { return recovered_; }
    bool hasPending() const { return clearAll_ || !pending_.empty(); }

    const Entry* find(std::string_view key) const;
    void set(std::string_view key, Entry e);
    void erase(std::string_view key);
    void eraseAll();
    std::vector<std::string> keys() const;  // sorted

    // The store Prefs reads and writes: the installed one, else an in-memory store.
    static ProfileStore& active();
    static void setActive(ProfileStore* store);
    // The message of the active store's last open (for an on-screen notice), "" when none.
    static const std::string& recoveryMessage();

private:
    enum class OpenResult : uint8_t { Ok, Busy, Unreadable };
    OpenResult tryOpen(const std::string& path, std::string& why);
    bool loadRows(std::string& why);
    bool prepareStatements();
    void closeDb();
    void makeBackup();
    std::string keepAside(const std::string& path);
    bool restoreBackup(const std::string& backup, const std::string& path);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    State state_ = State::MemoryOnly;
    Options options_;
    std::string path_;
    std::string message_;
    bool recovered_ = false;
    bool commitFailed_ = false;
    std::map<std::string, Entry, std::less<>> values_;
    std::map<std::string, std::optional<Entry>, std::less<>> pending_;  // nullopt: deleted
    bool clearAll_ = false;
};

}  // namespace mc
