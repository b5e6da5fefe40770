// The module graph of src/: the rules hold on the tree, and each rule catches what it is for.
#include <gtest/gtest.h>
#include "ModuleGraph.h"

namespace mc::test {

namespace {

// Checks the include rules in two ways: once on the real source tree, and then on small graphs
// built by hand through addInclude. The hand-made graphs show that a rule really fires, which a
// clean tree alone could not prove. This helper puts the violations one per line, so that a
// failing check prints which include is to blame.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(ModuleGraph, TheSourceTreeKeepsEveryRule) {
    ModuleGraph g;
    g.scanTree(MC_TEST_SOURCE_DIR);
    // A scan that found nothing would also have no violations, so this keeps the next check from
    // passing on an empty graph.
    EXPECT_FALSE(g.edges().empty());
    EXPECT_TRUE(g.violations().empty()) << joined(g.violations());
}

TEST(ModuleGraph, PathsMapToTheirModules) {
    struct Case {
        const char* path;
        const char* module;
    };
    // The last two rows are paths of no module: a file directly in platform/, and a library folder
    // that is not in the game module list.
    const Case cases[] = {
        {"platform/ui/Widget.h", "platform/ui"},
        {"freeroam/MenuController.cpp", "freeroam"},
        {"content/city/CityPlan.h", "content"},
        {"main.cpp", "main"},
        {"GameModules.h", "main"},
        {"platform/Loose.h", ""},
        {"nlohmann/json.hpp", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ModuleGraph::moduleOf(c.path), c.module) << c.path;
}

TEST(ModuleGraph, EachBrokenRuleIsReportedWithItsInclude) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> includes;
        const char* expected;  // part of the one violation; empty for a sound graph
    };
    // Rows with an empty expectation are allowed includes: down the platform layers, from game
    // module to game module without a loop, and from main to a game module. The cycle rows need
    // two or three includes, since no single one of them breaks a rule.
    const Case cases[] = {
        {{{"platform/ui/Widget.cpp", "platform/render/Draw2D.h"}}, ""},
        {{{"freeroam/A.cpp", "controls/B.h"}, {"content/C.cpp", "freeroam/A.h"}}, ""},
        {{{"main.cpp", "content/ContentModule.h"}}, ""},
        {{{"platform/store/StoreCommands.cpp", "freeroam/MenuController.h"}},
         "platform-to-game include: platform/store/StoreCommands.cpp includes "
         "freeroam/MenuController.h"},
        {{{"platform/drivers/Launcher.cpp", "GameModules.h"}}, "platform-to-game include"},
        {{{"platform/core/Engine.cpp", "platform/input/Input.h"}},
         "upward include from platform/core (layer 0) to platform/input (layer 1)"},
        {{{"platform/store/StoreCommands.cpp", "platform/drivers/Launcher.h"}},
         "upward include from platform/store"},
        {{{"platform/store/A.cpp", "platform/audio/B.h"}}, "upward include"},  // same layer
        {{{"controls/KeyboardDriveInput.cpp", "freeroam/MenuController.h"},
          {"freeroam/MenuController.cpp", "controls/VehicleHandling.h"}},
         "cycle between game modules: controls -> freeroam "
         "(controls/KeyboardDriveInput.cpp includes freeroam/MenuController.h); freeroam -> "
         "controls"},
        {{{"shell/A.cpp", "freeroam/B.h"},
          {"freeroam/B.cpp", "content/C.h"},
          {"content/C.cpp", "shell/D.h"}},
         "cycle between game modules"},
        {{{"shell/A.cpp", "GameModules.h"}}, "game module includes main"},
        {{{"freeroam/FreeroamScene.cpp", "platform/drivers/Launcher.h"}},
         "game module includes the launcher's layers"},
        {{{"content/X.cpp", "platform/automation/ScriptRunner.h"}},
         "game module includes the launcher's layers"},
    };
    for (const Case& c : cases) {
        // A new graph for each row keeps edges of earlier rows from closing a cycle in a later
        // one.
        ModuleGraph g;
        for (const auto& [file, included] : c.includes) g.addInclude(file, included);
        const std::vector<std::string> v = g.violations();
        // Sound graphs need their own branch, because searching for an empty string succeeds in
        // whatever text is there and would prove nothing.
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(v.empty()) << joined(v);
        } else {
            // Exactly one line is expected, so a rule that reports twice or an extra rule that
            // fires also fails. It has to be an ASSERT, since v[0] is read next.
            ASSERT_EQ(v.size(), 1u) << c.expected << "\n" << joined(v);
            EXPECT_NE(v[0].find(c.expected), std::string::npos) << v[0];
        }
    }
}

}  // namespace mc::test
