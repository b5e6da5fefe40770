// ModuleGraph: module mapping, layer rules and the cycle search among the game modules.
#include "ModuleGraph.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace mc::test {

namespace {

// The platform's layers, bottom first; a module includes only modules of lower layers.
const std::map<std::string, int, std::less<>> kPlatformLayers = {
    {"platform/core", 0},       {"platform/input", 1},   {"platform/store", 1},
    {"platform/audio", 1},      {"platform/render", 2},  {"platform/physics", 3},
    {"platform/ui", 3},         {"platform/vehicle", 4}, {"platform/services", 4},
    {"platform/automation", 5}, {"platform/drivers", 6},
};
// The script runner and the drivers are the program's, not the game's: game modules are not
// linked with them.
constexpr int kLauncherLayer = 5;
// These names are the top-level folders under the source root, spelled exactly. A folder not
// listed here maps to an empty module name, and addInclude then drops its includes unchecked. The
// std::less<> comparator lets a string_view be looked up without building a string.
const std::set<std::string, std::less<>> kGameModules = {"profile",  "shell",  "controls", "garage",
                                                         "freeroam", "racing", "content"};

// The path of a line `#include "path"` (spaces allowed around the '#'); false for other lines.
bool quotedInclude(std::string_view line, std::string& path) {
    // Shortens the local string_view in place, so each check below only has to look at the front
    // of what is left. The caller's text is untouched.
    auto skipSpace = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipSpace();
    if (line.empty() || line.front() != '#') return false;
    line.remove_prefix(1);
    skipSpace();
    // substr clamps to the remaining length, so a short line such as "#if" compares unequal
    // instead of throwing.
    if (line.substr(0, 7) != "include") return false;
    line.remove_prefix(7);
    skipSpace();
    // Angle-bracket includes stop here; they name no file of the tree.
    if (line.empty() || line.front() != '"') return false;
    // The search starts after the opening quote. For "a/B.h" the closing quote is at index 6, so
    // the path is the 5 characters from index 1. Anything behind the closing quote, such as a
    // comment, is ignored.
    const size_t end = line.find('"', 1);
    if (end == std::string_view::npos) return false;
    path = std::string(line.substr(1, end - 1));
    return true;
}

}  // namespace

std::string ModuleGraph::moduleOf(std::string_view path) {
    const size_t slash = path.find('/');
    // A path without a slash counts as main, so includes have to be spelled from the source root
    // for their module to be recognised.
    if (slash == std::string_view::npos) return "main";  // main.cpp, GameModules.h
    const std::string_view top = path.substr(0, slash);
    if (top == "platform") {
        // A platform module takes two path parts: in "platform/ui/Widget.h" the second slash is at
        // 11 and the prefix is "platform/ui". A file lying directly in platform/ has no module.
        const size_t second = path.find('/', slash + 1);
        if (second == std::string_view::npos) return {};
        return std::string(path.substr(0, second));
    }
    if (kGameModules.count(top)) return std::string(top);
    return {};
}

int ModuleGraph::platformLayer(std::string_view module) {
    auto it = kPlatformLayers.find(module);
    // The result is -1 because 0 is a real layer, that of platform/core; callers test for >= 0.
    return it == kPlatformLayers.end() ? -1 : it->second;
}

bool ModuleGraph::isGameModule(std::string_view module) { return kGameModules.count(module) > 0; }

void ModuleGraph::addInclude(const std::string& file, const std::string& included) {
    const std::string from = moduleOf(file), to = moduleOf(included);
    // Includes inside one module, and paths of no module such as a library header, make no edge
    // and break no rule.
    if (from.empty() || to.empty() || from == to) return;
    // try_emplace keeps the first include of a pair as its example. The rule checks below still
    // run for each later include, so one pair can give several direct violations.
    edges_.try_emplace({from, to}, Edge{file, included});
    const std::string where = file + " includes " + included;
    const int fromLayer = platformLayer(from), toLayer = platformLayer(to);
    // The branches exclude each other, so an include gives at most one line. Equal layers count as
    // upward: platform/store and platform/audio, both 1, may not include one another. Includes
    // made by main match no branch.
    if (fromLayer >= 0 && (isGameModule(to) || to == "main"))
        direct_.push_back("platform-to-game include: " + where);
    else if (fromLayer >= 0 && toLayer >= 0 && toLayer >= fromLayer)
        direct_.push_back("upward include from " + from + " (layer " + std::to_string(fromLayer) +
                          ") to " + to + " (layer " + std::to_string(toLayer) + "): " + where);
    else if (isGameModule(from) && to == "main")
        direct_.push_back("game module includes main: " + where);
    else if (isGameModule(from) && toLayer >= kLauncherLayer)
        direct_.push_back("game module includes the launcher's layers (use LaunchRegistry): " +
                          where);
}

void ModuleGraph::scanTree(const std::string& srcRoot) {
    namespace fs = std::filesystem;
    // This form of the iterator throws when srcRoot does not exist, so a wrong root cannot pass as
    // an empty tree.
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        // The relative path with forward slashes has the same spelling as the include lines, and
        // moduleOf splits on '/' only.
        const std::string file = fs::relative(entry.path(), srcRoot).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        // Lines are matched one by one without preprocessing, so an include inside an inactive #if
        // block counts too.
        while (std::getline(in, line))
            if (std::string included; quotedInclude(line, included)) addInclude(file, included);
    }
}

std::vector<std::string> ModuleGraph::gameCycles() const {
    // Depth-first search over the game modules; a back edge closes a cycle.
    std::map<std::string, std::vector<std::string>> next;
    // edges_ is sorted by its key, so the neighbour lists and the reported cycles come out in the
    // same order on each run.
    for (const auto& [key, edge] : edges_)
        if (isGameModule(key.first) && isGameModule(key.second))
            next[key.first].push_back(key.second);
    std::vector<std::string> found;
    std::map<std::string, int> state;  // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    // A std::function is used because the lambda has to call itself by name.
    std::function<void(const std::string&)> visit = [&](const std::string& m) {
        state[m] = 1;
        path.push_back(m);
        // next[m] adds an empty list for a module without game includes. The recursion may insert
        // more entries during this loop, which is fine because std::map insertion leaves
        // references valid.
        for (const std::string& n : next[m]) {
            if (state[n] == 1) {
                // The cycle is the part of the path from n to its end; modules before n only led
                // there.
                auto start = std::find(path.begin(), path.end(), n);
                std::string text = "cycle between game modules:";
                for (auto it = start; it != path.end(); ++it) {
                    // The last module links back to n. With the path controls, freeroam and n =
                    // controls, the pairs are controls -> freeroam and freeroam -> controls.
                    const std::string& to = (it + 1 == path.end()) ? n : *(it + 1);
                    // at() finds its key: neighbours on the path were joined through next, which
                    // was filled from edges_.
                    const Edge& e = edges_.at({*it, to});
                    text +=
                        " " + *it + " -> " + to + " (" + e.file + " includes " + e.included + ");";
                }
                found.push_back(text);
            } else if (state[n] == 0) {
                visit(n);
            }
        }
        path.pop_back();
        // A finished module is not entered again, so the search ends. Each back edge gives one
        // line; a graph with cycles gives at least one, though not necessarily one for each
        // possible loop.
        state[m] = 2;
    };
    // Starting from each unvisited module reaches groups that no include connects to the others.
    for (const std::string& m : kGameModules)
        if (state[m] == 0) visit(m);
    return found;
}

std::vector<std::string> ModuleGraph::violations() const {
    // Works on a copy, so repeated calls give the same list and do not pile cycles onto direct_.
    std::vector<std::string> v = direct_;
    for (std::string& c : gameCycles()) v.push_back(std::move(c));
    return v;
}

std::vector<std::string> ModuleGraph::edges() const {
    std::vector<std::string> out;
    for (const auto& [key, edge] : edges_) out.push_back(key.first + " -> " + key.second);
    return out;
}

}  // namespace mc::test
