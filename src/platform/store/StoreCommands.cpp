// StoreCommands: "--profile-dump" and its JSON writer.
#include "platform/store/StoreCommands.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <ostream>
#include "platform/core/LaunchRegistry.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreFileProbe.h"
#include "platform/store/StoreService.h"

namespace mc {

namespace {

// Length of the valid UTF-8 sequence at s[i], 0 when the bytes there are not one.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    // The lead byte gives the length. 80 to BF are continuation bytes, C0 and C1 could only start
    // overlong forms, and F5 upward would pass U+10FFFF, so these give 0. C3 A9 starts with C3 and
    // gives 2.
    size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
             : (c >= 0xF0 && c <= 0xF4)                 ? 4
                                                        : 0;
    // The size test must come before the loop, which reads up to b(i + n - 1).
    if (n <= 1 || i + n > s.size()) return n == 1 ? 1 : 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if (c == 0xE0 && b(i + 1) < 0xA0) return 0;
    // ED A0 80 would decode to U+D800, the first surrogate.
    if (c == 0xED && b(i + 1) >= 0xA0) return 0;
    if (c == 0xF0 && b(i + 1) < 0x90) return 0;
    // F4 90 80 80 would be U+110000, one past the last code point.
    if (c == 0xF4 && b(i + 1) >= 0x90) return 0;
    return n;
}

}  // namespace

// Quotes and escapes s so that the result is valid JSON whatever bytes the store holds.
// Well-formed multi-byte characters are copied unescaped.
std::string StoreCommands::jsonString(std::string_view s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = utf8Length(s, i);
        // Only one byte is skipped, so reading resumes at the next possible character. A cut
        // sequence E2 82 at the end therefore gives two replacement marks.
        if (n == 0) {
            out += "\\ufffd";  // a byte that is not UTF-8 text
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        ++i;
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

// Builds the object from the store's loaded entries. It relies on find returning an entry for each
// key that keys lists, since the pointer is used without a test.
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
                    // Nine significant digits are enough to read back exactly the same float: 0.1f
                    // prints as 0.100000001.
                    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(e->f));
                    out += buf;
                } else {
                    // JSON has no infinity or NaN, so null keeps the output parseable.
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

int StoreCommands::dump(const std::string& path, std::ostream& out, std::ostream& err) {
    const std::string file = path.empty() ? StoreService::defaultPath() : path;
    // When the run's store service already holds the file, dump what it loaded.
    ProfileStore& active = ProfileStore::active();
    // The outcome is tested along with the path because a store can have a path and still have
    // failed to open; its values would not be the file's.
    const ProfileStore::Outcome read = active.outcome();
    // A writing store keeps an exclusive lock on its file, so its loaded values are used instead
    // of opening the file a second time. Paths are compared as text, so another spelling of the
    // same file goes on to the read below.
    if (!active.path().empty() && active.path() == file &&
        (read == ProfileStore::Outcome::Opened || read == ProfileStore::Outcome::Created ||
         read == ProfileStore::Outcome::Restored || read == ProfileStore::Outcome::StartedNew)) {
        out << dumpJson(active) << "\n";
        return 0;
    }
    // Read-only: no backup, no recovery, nothing written beside the file.
    ProfileStore store;
    ProfileStore::Options options;
    options.readOnly = true;
    options.makeBackup = false;
    options.quiet = true;  // the message is printed below
    // A failed open prints nothing to out, so a script sees the exit code and err but no partial
    // JSON.
    if (!store.open(file, options)) {
        err << "motocity: " << store.message() << "\n";
        return store.outcome() == ProfileStore::Outcome::NotOurs ? 2 : 1;
    }
    // A missing file is no error for a read-only open. The note goes to err, while out still gets
    // its JSON object and the exit code stays 0.
    if (StoreFileProbe::inspect(file).kind == StoreFileProbe::Kind::Missing)
        err << "motocity: there is no profile store at " << file << " (no values yet)\n";
    out << dumpJson(store) << "\n";
    return 0;
}

void registerStoreCommands() {
    LaunchRegistry::registerCommand(
        "--profile-dump", false,
        "print the profile store as one JSON object (key -> value) and exit",
        [](const LaunchOptions& options, const std::string&) {
            // The path may be empty here; dump then takes the default. Its result is handed back
            // as the command's result.
            return StoreCommands::dump(options.profilePath, std::cout, std::cerr);
        });
    LaunchRegistry::setReadsProfileOnly("--profile-dump");
}

}  // namespace mc
