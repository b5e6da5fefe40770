// ProfileStore: deciding what a path holds and what to do with it. Only a damaged store of
// ours is recovered; everything else is left exactly as it is and named in the message.
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/core/Log.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreFileProbe.h"

namespace mc {
namespace fs = std::filesystem;
namespace {

using Kind = StoreFileProbe::Kind;
using Outcome = ProfileStore::Outcome;

struct Refusal {
    Outcome outcome;
    std::string message;
};

// Inspects the path into `probe` and returns what is refused alike whether the store is opened to
// save or only to read: one of SQLite's special names (never inspected), something that is not a
// file, a text file, an unreadable file and another program's database.
std::optional<Refusal> inspectForRefusal(const std::string& path, StoreFileProbe& probe) {
    if (StoreFileProbe::isSqliteName(path))
        return Refusal{Outcome::NotOurs, "is an SQLite special name, not a file"};
    probe = StoreFileProbe::inspect(path);
    switch (probe.kind) {
        case Kind::NotAFile:
            return Refusal{Outcome::NotOurs, "is " + probe.what + ", not a profile store"};
        case Kind::Text:
            return Refusal{Outcome::NotOurs, "is a text file, not a profile store"};
        case Kind::Unreadable:
            return Refusal{Outcome::CannotOpen, "cannot be read (" + probe.what + ")"};
        case Kind::Database:
            if (probe.foreignDatabase())
                return Refusal{Outcome::NotOurs,
                               "is another program's SQLite database, not a profile store"};
            break;
        case Kind::Missing:
        case Kind::Empty:
        case Kind::Binary:
            break;
    }
    return std::nullopt;
}

bool writable(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

bool emptyFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

std::string folderOf(const std::string& path) {
    fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

}  // namespace

bool ProfileStore::open(const std::string& path) { return open(path, Options{}); }

bool ProfileStore::open(const std::string& path, const Options& options) {
    close();
    options_ = options;
    path_ = path;
    message_.clear();
    finding_.clear();
    outcome_ = Outcome::None;
    values_.clear();
    pending_.clear();
    clearAll_ = false;
    commitFailed_ = false;
    copyFailed_ = false;
    resetCount_ = 0;
    hadTable_ = false;
    state_ = State::MemoryOnly;
    return options_.readOnly ? openReadOnly() : openFile();
}

bool ProfileStore::openReadOnly() {
    StoreFileProbe probe;
    if (const auto refused = inspectForRefusal(path_, probe))
        return runWithoutSaving(refused->outcome, refused->message, false);
    switch (probe.kind) {
        case Kind::Missing:
            if (backupUsable(path_ + ".bak"))
                return runWithoutSaving(Outcome::CannotOpen,
                                        "does not exist; the game will restore its backup", false);
            outcome_ = Outcome::Opened;  // no store yet: no values, and nothing is made
            return true;
        case Kind::Empty:
            if (backupUsable(path_ + ".bak"))
                return runWithoutSaving(Outcome::CannotOpen,
                                        "is empty; the game will restore its backup", false);
            outcome_ = Outcome::Opened;  // an empty file holds no values
            return true;
        case Kind::Binary:
            if (backupUsable(path_ + ".bak"))
                return runWithoutSaving(Outcome::CannotOpen,
                                        "is damaged (not a database); the game will restore its "
                                        "backup",
                                        false);
            return runWithoutSaving(Outcome::NotOurs, "holds data that is not a profile store",
                                    false);
        default:
            break;  // refused above, or a database to open
    }
    if (StoreFileProbe::heldByAnotherProcess(path_))
        return runWithoutSaving(Outcome::Busy, "is in use by a running game", false);
    std::string why;
    switch (loadCopy(path_, why)) {
        case OpenResult::Ok:
            if (!hadTable_ && backupUsable(path_ + ".bak"))
                return runWithoutSaving(Outcome::CannotOpen,
                                        "has no profile table; the game will restore its backup",
                                        false);
            outcome_ = Outcome::Opened;
            return true;
        case OpenResult::NotOurs:
            return runWithoutSaving(Outcome::NotOurs, why, false);
        case OpenResult::Damaged:
            return runWithoutSaving(Outcome::CannotOpen, "is damaged (" + why + ")", false);
        default:
            return runWithoutSaving(Outcome::CannotOpen, "cannot be read (" + why + ")", false);
    }
}

bool ProfileStore::openFile() {
    const std::string backup = path_ + ".bak";
    StoreFileProbe probe;
    if (const auto refused = inspectForRefusal(path_, probe))
        return runWithoutSaving(refused->outcome, refused->message, false);
    switch (probe.kind) {
        case Kind::Missing:
            if (probe.folderMissing) {
                std::error_code ec;
                const std::string folder = folderOf(path_);
                return runWithoutSaving(Outcome::NoFolder,
                                        fs::exists(folder, ec)
                                            ? "cannot be made: " + folder + " is not a folder"
                                            : "cannot be made: its folder " + folder +
                                                  " does not exist",
                                        false);
            }
            if (backupUsable(backup)) return recover("was missing");
            break;
        case Kind::Empty:
            if (backupUsable(backup)) return recover("was empty");
            break;
        case Kind::Binary:
            // Other bytes are a store of ours only when our good backup stands beside them.
            if (backupUsable(backup)) return recover("could not be read (not a database)");
            return runWithoutSaving(Outcome::NotOurs, "holds data that is not a profile store",
                                    false);
        default:
            break;  // refused above, or a database to open
    }

    const bool backupGood = probe.kind == Kind::Database && backupUsable(backup);
    std::string why;
    if (probe.kind == Kind::Database && !probe.ours()) {
        // A database without our id in its header is checked on a private copy first: opening
        // another program's file for writing would replay its write-ahead log into it. A copy
        // of a file that another process is writing proves nothing.
        if (StoreFileProbe::heldByAnotherProcess(path_))
            return runWithoutSaving(Outcome::Busy, "is in use by another process", false);
        const OpenResult copied = loadCopy(path_, why);
        values_.clear();
        if (copied == OpenResult::NotOurs) return runWithoutSaving(Outcome::NotOurs, why, false);
        if (copied == OpenResult::Damaged && !backupGood)
            return runWithoutSaving(
                Outcome::NotOurs,
                "is a damaged SQLite database not marked as a profile store (" + why + ")", false);
        why.clear();
    }
    // With a good backup beside it, a store without our table is not given a new empty one.
    const OpenResult r = tryOpen(path_, why, !backupGood);
    if (r != OpenResult::Ok && probe.kind == Kind::Missing) removeEmptyFilesMade();
    switch (r) {
        case OpenResult::Ok:
            if (!db_) return recover("has no profile table");
            opened(probe.kind == Kind::Database ? Outcome::Opened : Outcome::Created, "");
            return true;
        case OpenResult::Busy:
            return runWithoutSaving(Outcome::Busy, "is in use by another process", false);
        case OpenResult::NotOurs:
            return runWithoutSaving(Outcome::NotOurs, why, false);
        case OpenResult::Damaged:
            if (probe.ours() || backupGood) return recover("could not be read (" + why + ")");
            return runWithoutSaving(
                Outcome::NotOurs,
                "is a damaged SQLite database not marked as a profile store (" + why + ")", false);
        case OpenResult::NoSpace:
            return runWithoutSaving(Outcome::NoSpace, "cannot be written: the disk is full (" +
                                                          why + ")",
                                    true);
        case OpenResult::ReadOnly:
        case OpenResult::Failed:
            if (probe.kind != Kind::Missing && !writable(path_))
                return runWithoutSaving(Outcome::ReadOnly, "is read-only", true);
            if (!writable(folderOf(path_)))
                return runWithoutSaving(Outcome::ReadOnly,
                                        "is in the read-only folder " + folderOf(path_), true);
            return runWithoutSaving(r == OpenResult::ReadOnly ? Outcome::ReadOnly
                                                              : Outcome::CannotOpen,
                                    "cannot be opened (" + why + ")", true);
    }
    return false;
}

void ProfileStore::removeEmptyFilesMade() {
    // The path was missing: what the failed open made there is taken away again.
    for (const char* suffix : {"", "-wal", "-journal"})
        if (emptyFile(path_ + suffix)) ::unlink((path_ + suffix).c_str());
}

bool ProfileStore::recover(const std::string& found) {
    closeDb();
    values_.clear();
    const std::string backup = path_ + ".bak";
    std::string aside, err;
    const std::string what = "Profile store " + path_ + " " + found;
    if (!keepAside(path_, aside, err))
        return runWithoutSaving(Outcome::RecoveryFailed,
                                found + " and could not be kept aside (" +
                                    err + "); it was left as it is",
                                false);
    const std::string kept = aside.empty() ? "" : "; it was kept as " + aside;
    std::string openWhy;
    if (backupUsable(backup)) {
        if (!restoreBackup(backup, path_, err))
            return runWithoutSaving(Outcome::RecoveryFailed,
                                    found + kept +
                                        ", and restoring the backup " + backup + " failed (" +
                                        err + ")",
                                    false);
        if (tryOpen(path_, openWhy) == OpenResult::Ok && db_) {
            opened(Outcome::Restored, what + kept + " and the last backup was restored.");
            return true;
        }
        closeDb();
        values_.clear();
        return runWithoutSaving(Outcome::RecoveryFailed,
                                found + kept +
                                    ", and the restored backup could not be opened (" + openWhy +
                                    ")",
                                false);
    }
    if (tryOpen(path_, openWhy) == OpenResult::Ok && db_) {
        opened(Outcome::StartedNew,
               what + kept + " and no usable backup was found, so a new profile was started.");
        return true;
    }
    closeDb();
    values_.clear();
    return runWithoutSaving(Outcome::CannotOpen,
                            found + kept +
                                ", and a new profile could not be created (" + openWhy + ")",
                            false);
}

void ProfileStore::opened(Outcome outcome, const std::string& message) {
    state_ = State::Saving;
    outcome_ = outcome;
    message_ = message;
    if (!message_.empty()) Log::info(message_);
    if (options_.makeBackup) makeBackup();
}

bool ProfileStore::runWithoutSaving(Outcome outcome, const std::string& why, bool readValues) {
    closeDb();
    values_.clear();
    outcome_ = outcome;
    state_ = outcome == Outcome::Busy ? State::Busy : State::MemoryOnly;
    finding_ = "Profile store " + path_ + " " + why;
    message_ = finding_;
    if (options_.readOnly) {
        message_ += ".";
    } else if (outcome == Outcome::NotOurs) {
        // The caller says so and decides whether the run goes on (the launcher stops it).
        message_ += "; it was left as it is.";
        return false;
    } else {
        // The values are read from a private copy so that the file stays exactly as it is.
        std::string copyWhy;
        if (readValues && loadCopy(path_, copyWhy) != OpenResult::Ok) values_.clear();
        message_ += "; this run will not save.";
    }
    if (!options_.quiet) Log::info(message_);
    return false;
}

}  // namespace mc
