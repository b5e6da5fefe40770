// ModuleGraph: the include graph between the source modules (platform/core ... platform/drivers,
// the game modules, main) and the rules it must keep: platform code never includes game code
// or main, a platform layer includes only layers below it, game code does not include the
// launcher's layers (automation, drivers), and the game modules form no cycle.
#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mc::test {

class ModuleGraph {
public:
    // The module of a path below src/ ("platform/ui/Widget.h" -> "platform/ui", "freeroam/X.h"
    // -> "freeroam", "main.cpp" -> "main"); empty for a path of no module.
    static std::string moduleOf(std::string_view path);
    // Layer of a platform module, bottom 0; -1 for a name that is not one.
    static int platformLayer(std::string_view module);
    static bool isGameModule(std::string_view module);

    // One quoted include of a file, both paths below src/.
    void addInclude(const std::string& file, const std::string& included);
    // Every quoted include of the .h and .cpp files below srcRoot.
    void scanTree(const std::string& srcRoot);

    // One line per broken rule, naming the file and the include; empty when the graph is sound.
    std::vector<std::string> violations() const;
    // "a -> b" lines of the edges between modules (for the README's drawing and for failures).
    std::vector<std::string> edges() const;

private:
    struct Edge {
        std::string file, included;  // the first include that made the edge
    };
    std::vector<std::string> gameCycles() const;
    std::map<std::pair<std::string, std::string>, Edge> edges_;
    std::vector<std::string> direct_;  // violations found per include
};

}  // namespace mc::test
