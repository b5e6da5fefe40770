// StoreFileProbe: what a profile path holds, found by looking only (no file is opened for
// writing, created, locked or moved): nothing, an empty file, a folder or device, a text file,
// other bytes, or an SQLite database with the application id in its header.
#pragma once
#include <cstdint>
#include <string>

namespace mc {

class StoreFileProbe {
public:
    enum class Kind : uint8_t { Missing, Empty, NotAFile, Unreadable, Text, Binary, Database };
    // The application id the profile store writes into its database header.
    static constexpr uint32_t kApplicationId = 0x4D435046;  // "MCPF"

    Kind kind = Kind::Missing;
    uint32_t applicationId = 0;  // Database: the header's application id (0 when unmarked)
    bool folderMissing = false;  // Missing: the folder that would hold the file does not exist
    std::string what;            // NotAFile / Unreadable: what was found, for messages

    static StoreFileProbe inspect(const std::string& path);
    // ":memory:" and "file:" names are SQLite's, not files of ours.
    static bool isSqliteName(const std::string& path);
    // True when another process holds one of SQLite's locks on the file (a running game).
    // Only for files this process has not opened with SQLite: closing the descriptor used for
    // the check would drop this process's own locks on it.
    static bool heldByAnotherProcess(const std::string& path);

    bool ours() const { return applicationId == kApplicationId; }
    bool foreignDatabase() const {
        return kind == Kind::Database && applicationId != 0 && applicationId != kApplicationId;
    }
};

}  // namespace mc
