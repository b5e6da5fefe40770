// The resource registry: one factory per path, the asset made on first load and cached; folder
// listings in lexicographic order; path validation so stored strings only reach the registry.
#include "platform/core/Resources.h"
#include <map>
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace mc {

namespace {
// Keeps one table from path to factory and cached asset, which the functions below share through
// registry(). Registering stores a factory without running it; loadAsset checks the path, finds
// the entry, runs the factory when nothing is cached and keeps the result. The typed loads and
// loadTemplate go through it. A failed load logs a line and gives null, and leaves the cache empty
// so that a later load tries again. unloadUnused empties caches but keeps the entries, so those
// paths can be made anew.
struct Entry {
    Resources::Factory make;
    std::shared_ptr<Asset> cached;
    bool pinned = false;
    bool loading = false;
};
std::map<std::string, Entry, std::less<>>& registry() {
    static std::map<std::string, Entry, std::less<>> r;
    return r;
}

bool validSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '+' || c == ' ';
}
}  // namespace

bool Resources::isValidPath(std::string_view path) {
    if (path.empty()) return false;
    size_t start = 0;
    // The bound includes size() so that a trailing slash is caught: for "a/" the second round
    // starts at 2, finds an empty segment and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (char c : seg)
            if (!validSegmentChar(c)) return false;
        start = end + 1;
    }
    return true;
}

void Resources::registerAsset(std::string path, Factory make) {
    if (!isValidPath(path) || !make) {
        Log::info("refused resource path \"" + path + "\"");
        return;
    }
    Entry& e = registry()[path];
    e.make = std::move(make);
    // An asset made by the former factory is dropped here, so the next load uses the new one; a
    // pin on the path stays.
    e.cached.reset();
}

void Resources::registerInstance(std::string path, std::shared_ptr<Asset> asset) {
    if (!isValidPath(path) || !asset) {
        Log::info("refused resource path \"" + path + "\"");
        return;
    }
    asset->setPath(path);
    Entry& e = registry()[path];
    // The factory holds the asset too, so its use count stays above 1 and unloadUnused leaves it
    // cached even without a pin.
    e.make = [asset] { return asset; };
    e.cached = asset;
}

bool Resources::exists(std::string_view path) {
    return isValidPath(path) && registry().find(path) != registry().end();
}

std::vector<std::string> Resources::list(std::string_view folder) {
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    std::vector<std::string> out;
    if (!prefix.empty() && !isValidPath(prefix)) return out;
    if (!prefix.empty()) prefix.push_back('/');
    auto& reg = registry();
    // The slash at the end of the prefix keeps "Cars2/a" out of the listing of "Cars". Matching
    // keys lie side by side, so the first mismatch ends the walk.
    for (auto it = reg.lower_bound(prefix); it != reg.end(); ++it) {
        const std::string& p = it->first;
        if (p.compare(0, prefix.size(), prefix) != 0) break;
        if (p.find('/', prefix.size()) == std::string::npos) out.push_back(p);
    }
    return out;  // std::map keeps them in lexicographic order
}

std::shared_ptr<Asset> Resources::loadAsset(std::string_view path) {
    auto& reg = registry();
    auto it = isValidPath(path) ? reg.find(path) : reg.end();
    if (it == reg.end()) {
        Log::missing("resource " + std::string(path));
        return nullptr;
    }
    Entry& e = it->second;
    if (e.cached) return e.cached;
    if (e.loading) {  // a factory that (indirectly) loads itself
        Log::missing("resource " + std::string(path) + " (recursive load)");
        return nullptr;
    }
    e.loading = true;
    std::shared_ptr<Asset> made = e.make();
    e.loading = false;
    if (!made) {
        Log::missing("resource " + std::string(path));
        return nullptr;
    }
    made->setPath(std::string(path));
    e.cached = made;
    return made;
}

void Resources::logWrongType(std::string_view path) {
    Log::missing("resource " + std::string(path) + " (of another type)");
}

// The node belongs to the template asset, so the pointer holds only while the cache or another
// owner keeps that asset; pin the path to keep it across unloadUnused.
const Node* Resources::loadTemplate(std::string_view path) {
    auto t = load<Template>(path);
    return t ? t->root() : nullptr;
}

void Resources::pin(std::string_view path) {
    auto it = registry().find(path);
    if (it != registry().end()) it->second.pinned = true;
}

void Resources::unloadUnused() {
    for (auto& [path, e] : registry())
        if (e.cached && !e.pinned && e.cached.use_count() == 1) e.cached.reset();
}

void Resources::clear() {
    // Free assets before the table so templates may release nodes that look things up.
    for (auto& [path, e] : registry()) e.cached.reset();
    registry().clear();
}

}  // namespace mc
