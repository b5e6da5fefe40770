// Resources by path. Content registers a factory per path at start-up (cheap); the asset is made
// on its first load and cached, so the same path gives the same shared asset. A folder load
// returns every asset directly below the folder path, in lexicographic order of their names.
// Paths are validated: plain segments of letters, digits and "_ - . +" and spaces; no "..", no
// leading "/", no backslash, no NUL. Only the registry is reachable, never the file system.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Asset.h"

namespace mc {

class Node;
class Template;

class Resources {
public:
    using Factory = std::function<std::shared_ptr<Asset>()>;

    static bool isValidPath(std::string_view path);
    // Registers (or replaces) the factory of one path. Invalid paths are refused (logged).
    static void registerAsset(std::string path, Factory make);
    // Registers an asset that already exists.
    static void registerInstance(std::string path, std::shared_ptr<Asset> asset);
    static bool exists(std::string_view path);
    // Paths directly below folder ("CarPrefabs" or "CarPrefabs/"), sorted.
    static std::vector<std::string> list(std::string_view folder);

    // The asset, or nullptr (one log line) when the path is invalid, unknown or of another type.
    static std::shared_ptr<Asset> loadAsset(std::string_view path);
    template <class T>
    static std::shared_ptr<T> load(std::string_view path) {
        auto a = loadAsset(path);
        auto t = std::dynamic_pointer_cast<T>(a);
        if (a && !t) logWrongType(path);
        return t;
    }
    template <class T>
    static std::vector<std::shared_ptr<T>> loadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& p : list(folder))
            if (auto a = std::dynamic_pointer_cast<T>(loadAsset(p))) out.push_back(a);
        return out;
    }
    // Convenience for templates: the template's root, or nullptr.
    static const Node* loadTemplate(std::string_view path);

    // Keeps an asset cached for the whole run even when unloadUnused runs.
    static void pin(std::string_view path);
    // Drops cached assets that nothing else holds (pinned ones stay).
    static void unloadUnused();
    static void clear();  // tests

private:
    static void logWrongType(std::string_view path);
};

}  // namespace mc
