// ProfileStore: the profile's keys and values in memory, backed by one SQLite file in WAL mode.
// Reads come from memory; writes wait in a pending set until commit() writes them in one
// transaction. The file carries the store's application id and table; a path that holds
// anything else (a folder, a text file, another program's database, an SQLite special name) is
// never written, moved or renamed. Only a damaged store of ours is kept aside and replaced by
// the last good backup (made after a good open, never by an emptier store without a logged
// reason). A file that is read-only, held by another process, on a full disk or in a missing
// folder is left exactly as it is: its values are read from a private copy and the run goes on
// without saving.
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
        bool readOnly = false;     // read the values only: no file is created, written or moved
        bool quiet = false;        // no log lines: the caller reports what the open found
    };
    enum class State : uint8_t { MemoryOnly, Saving, Busy };
    // What the last open found and did.
    enum class Outcome : uint8_t {
        None,           // not opened
        Opened,         // the store, as it was
        Created,        // no store yet: a new one was made
        Restored,       // damaged or missing beside a good backup: the backup was restored
        StartedNew,     // damaged with no usable backup: kept aside, a new profile started
        RecoveryFailed, // damaged, but keeping it aside or restoring the backup failed
        ReadOnly,       // the file or its folder cannot be written
        Busy,           // held by another process
        NoSpace,        // the disk is full
        NoFolder,       // the folder of the path does not exist
        CannotOpen,     // any other failure to open or read
        NotOurs,        // the path holds something that is not a profile store
    };

    ProfileStore();
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // Opens (or creates) the store file and loads it. False when the run cannot save; the
    // values then live in memory only (read from the file when it could be read).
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
    Outcome outcome() const { return outcome_; }
    // When the run does not save: what was found at the path ("Profile store P is a folder…").
    const std::string& finding() const { return finding_; }
    bool recovered() const {
        return outcome_ == Outcome::Restored || outcome_ == Outcome::StartedNew;
    }
    bool hasPending() const { return clearAll_ || !pending_.empty(); }
    // True when a commit failed and its writes have not been saved since (retried per commit).
    bool saveFailing() const { return commitFailed_; }
    // True once a store closed with writes it could not save (for the run's exit code).
    static bool writesLost();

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
    // How opening a file went: ok, or why not (damage is the only result that allows recovery).
    enum class OpenResult : uint8_t { Ok, Busy, Damaged, NotOurs, ReadOnly, NoSpace, Failed };
    // Opens path and checks it is ours before anything is written. Ok with no open database
    // when the file has no table of ours and createTable is false.
    OpenResult tryOpen(const std::string& path, std::string& why, bool createTable = true);
    OpenResult checkSchema(std::string& why);
    OpenResult classify(int rc, std::string& why);
    bool loadRows(std::string& why);
    bool prepareStatements();
    void closeDb();
    bool openFile();
    bool openReadOnly();
    void removeEmptyFilesMade();  // after a failed open of a path that was missing
    bool recover(const std::string& found);  // found: "was missing", "could not be read (…)"
    bool runWithoutSaving(Outcome outcome, const std::string& why, bool readValues);
    void opened(Outcome outcome, const std::string& message);
    // Backups, keeping aside and private copies (ProfileStoreFiles.cpp).
    void makeBackup();
    // True when backup is a good store of ours (its key count and reset count when asked), or
    // when it looks like one but could not be checked (no private copy could be made: checked
    // is then false). A restored backup is checked again when it is opened.
    static bool backupUsable(const std::string& backup, size_t* keys = nullptr,
                             int* resets = nullptr, bool* checked = nullptr);
    bool keepAside(const std::string& path, std::string& aside, std::string& why);
    bool restoreBackup(const std::string& backup, const std::string& path, std::string& why);
    OpenResult loadCopy(const std::string& path, std::string& why);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    State state_ = State::MemoryOnly;
    Options options_;
    std::string path_;
    std::string message_;
    std::string finding_;
    Outcome outcome_ = Outcome::None;
    bool commitFailed_ = false;
    bool hadTable_ = false;  // the last checked file held the prefs table
    bool marked_ = false;    // the last checked file carries our application id
    bool copyFailed_ = false;  // the last private copy could not be made
    int resetCount_ = 0;     // times the profile was erased (the database's user_version)
    std::map<std::string, Entry, std::less<>> values_;
    std::map<std::string, std::optional<Entry>, std::less<>> pending_;  // nullopt: deleted
    bool clearAll_ = false;
};

}  // namespace mc
