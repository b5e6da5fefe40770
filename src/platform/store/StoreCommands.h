// StoreCommands: the launcher's profile commands. "--profile-dump" prints the profile store as
// one flat JSON object, key -> value (colours and float arrays as their stored text).
#pragma once
#include <iosfwd>
#include <string_view>
#include <string>

namespace mc {

class ProfileStore;

class StoreCommands {
public:
    // The store's values as one JSON object with keys in sorted order.
    static std::string dumpJson(const ProfileStore& store);
    // Prints dumpJson of the store at path (the default path when empty) and a newline: the
    // run's own store when it holds that file, else the file read without changing anything.
    // Returns the process exit code: 0; 1 with a message on err when the store is held by a
    // running game, damaged or unreadable; 2 when the path holds something else.
    static int dump(const std::string& path, std::ostream& out, std::ostream& err);
    static std::string jsonString(std::string_view s);
};

// Registers "--profile-dump" with the launcher: prints the profile (--profile PATH, else the
// default file) as one flat JSON object and exits.
void registerStoreCommands();

}  // namespace mc
