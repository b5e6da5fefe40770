// StoreCommands: "--profile-dump" and its JSON writer.
#include "platform/store/StoreCommands.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <ostream>
#include "platform/core/LaunchRegistry.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreService.h"

namespace mc {

std::string StoreCommands::jsonString(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

std::string StoreCommands::dumpJson(const ProfileStore& store) {
    std::string out = "{";
    bool first = true;
    for (const std::string& key : store.keys()) {
        const ProfileStore::Entry* e = store.find(key);
        if (!first) out += ",";
        first = false;
        out += jsonString(key) + ":";
        switch (e->kind) {
            case PrefKind::Int:
                out += std::to_string(e->i);
                break;
            case PrefKind::Float:
                if (std::isfinite(e->f)) {
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(e->f));
                    out += buf;
                } else {
                    out += "null";
                }
                break;
            case PrefKind::String:
                out += jsonString(e->s);
                break;
            case PrefKind::None:
                out += "null";
                break;
        }
    }
    return out + "}";
}

int StoreCommands::dump(const std::string& path, std::ostream& out) {
    const std::string file = path.empty() ? StoreService::defaultPath() : path;
    // When the run's store service already holds the file, dump what it loaded.
    ProfileStore& active = ProfileStore::active();
    if (!active.path().empty() && active.path() == file) {
        out << dumpJson(active) << "\n";
        return active.state() == ProfileStore::State::Busy ? 1 : 0;
    }
    ProfileStore store;
    ProfileStore::Options options;
    options.makeBackup = false;
    const bool opened = store.open(file, options);
    out << dumpJson(store) << "\n";
    return opened ? 0 : 1;
}

void registerStoreCommands() {
    LaunchRegistry::registerCommand(
        "--profile-dump", false,
        "print the profile store as one JSON object (key -> value) and exit",
        [](const LaunchOptions& options, const std::string&) {
            return StoreCommands::dump(options.profilePath, std::cout);
        });
}

}  // namespace mc
