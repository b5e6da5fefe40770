// Generated world: every registered path resolves, cash and diamonds are placed as the game
// expects, zones and connections carry their boundary volumes, roads connect, same seed same city.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "content/city/CityContent.h"
#include "platform/services/CityPlacement.h"
#include "content/city/CityPlan.h"
#include "platform/core/Application.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/TrafficLaneGraph.h"

namespace mc {
namespace {

// Loads the generated city through its resource paths and inspects the node trees, then builds
// CityPlan straight from CityParams to check the road graph and the effect of the seed. The suite
// setup runs once and points the asset folder at the source tree before registering the content.
// collect and all flatten a template into a list that the tests filter by tag. The expected
// numbers of diamonds and crates come from the loaded parameters, so they follow the placement
// file.
class CityContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The layout and placement JSON of the source tree.
        Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
        registerCityContent();
    }
};

// Adds the node itself first and then its subtree, parents before children.
void collect(const Node* n, std::vector<const Node*>& out) {
    out.push_back(n);
    for (const Node* c : n->children()) collect(c, out);
}
// A path that does not load gives an empty list rather than a failure, so the caller's count has
// to notice it.
std::vector<const Node*> all(const char* path) {
    std::vector<const Node*> out;
    if (const Node* r = Resources::loadTemplate(path)) collect(r, out);
    return out;
}

TEST_F(CityContentTest, EveryRegisteredPathResolves) {
    for (const std::string& p : cityResourcePaths())
        EXPECT_NE(Resources::loadAsset(p), nullptr) << p;
}

TEST_F(CityContentTest, CashPickupsAreTaggedTriggersUnderTheCashGroup) {
    const Node* root = Resources::loadTemplate("CashParents/0");
    ASSERT_NE(root, nullptr);
    // A minimum number of pickups, since the loop below would pass on an empty group.
    ASSERT_GT(root->childCount(), 20);
    for (const Node* c : root->children()) {
        EXPECT_EQ(c->tag(), "cash");
        auto* box = c->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger);
    }
}

TEST_F(CityContentTest, DiamondNumbersAreUniqueAcrossZones) {
    // One set serves both templates, so an id used in the free-roam world and again in the offroad
    // part fails too.
    std::set<std::string> ids;
    int count = 0;
    for (const char* path : {"World/Freeroam", "Misc/OffroadParent"})
        for (const Node* n : all(path))
            if (n->tag() == "diamond") {
                auto* p = n->getComponent<CityPlacement>();
                ASSERT_NE(p, nullptr) << n->name();
                // The second member is false when the id was already in the set.
                EXPECT_TRUE(ids.insert(p->value("diamondID")).second) << p->value("diamondID");
                ++count;
            }
    // Equal to the placement list, so no diamond is lost and none is built twice.
    EXPECT_EQ(count, static_cast<int>(CityParams::load().diamonds.size()));
    EXPECT_GE(count, 10);
}

TEST_F(CityContentTest, EveryPlacedCrateIsBuiltInItsZone) {
    const Node* w = Resources::loadTemplate("World/Freeroam");
    ASSERT_NE(w, nullptr);
    int crates = 0, inPort = 0;
    std::vector<const Node*> nodes;
    collect(w, nodes);
    for (const Node* n : nodes)
        if (n->tag() == "destructibleProp" && n->name().rfind("Crate_", 0) == 0) {
            ++crates;
            // Climbs through all ancestors, so a crate counts for the port at whatever depth it
            // hangs below portParent.
            for (const Node* p = n->parent(); p; p = p->parent())
                if (p->name() == "portParent") ++inPort;
        }
    EXPECT_EQ(crates, static_cast<int>(CityParams::load().crates.size()));
    EXPECT_GE(inPort, 2);
}

TEST_F(CityContentTest, ZonesConnectionsAndBoundaryVolumes) {
    const Node* w = Resources::loadTemplate("World/Freeroam");
    ASSERT_NE(w, nullptr);
    for (const char* n :
         {"cityParent", "portParent", "airportParent", "cityDetailsParent", "detailAreasParent",
          "eventsParent", "carStartPositionMain", "trafficManager", "directionalLight"})
        EXPECT_NE(w->find(n), nullptr) << n;
    // The names a boundary volume may carry: switching on or off each of the four zones. The check
    // below is on membership, so each of the eight passes for each connection.
    const std::set<std::string> zoneOps = {"EnableCity",    "DisableCity",   "EnablePort",
                                           "DisablePort",   "EnableAirport", "DisableAirport",
                                           "EnableOffroad", "DisableOffroad"};
    for (const char* c : {"portCityConnection", "cityAirportConnection", "cityOffroadConnection",
                          "airportOffroadConnection"}) {
        const Node* piece = w->find(c);
        ASSERT_NE(piece, nullptr) << c;
        const Node* bounds = piece->find("ZoneBoundaries");
        ASSERT_NE(bounds, nullptr);
        // Four volumes per connection; fatal, so the loop does not run on an incomplete set.
        ASSERT_EQ(bounds->childCount(), 4);
        for (const Node* v : bounds->children()) {
            EXPECT_EQ(v->tag(), "interactiveTrigger");
            EXPECT_TRUE(zoneOps.count(v->getComponent<CityPlacement>()->value("voidEnterName")));
        }
    }
    EXPECT_GE(w->find("cinematicCameraPositionsParent")->childCount(), 2);
    EXPECT_NE(w->findDeep("MainGarage"), nullptr);
    EXPECT_EQ(w->findDeep("MainGarage")->tag(), "ShopTrigger");
}

TEST_F(CityContentTest, RoadGraphIsConnectedWithoutDeadEnds) {
    CityPlan plan(CityParams::load());
    auto lanes = plan.lanes();
    // Connectivity and dead ends say little about a tiny graph, so its size is checked first.
    ASSERT_GT(lanes->laneCount(), 100);
    // Strong connection respects the driving direction: each lane can be reached from each other
    // one without going against traffic.
    EXPECT_TRUE(lanes->stronglyConnected());
    EXPECT_EQ(lanes->deadEndCount(), 0);
}

TEST_F(CityContentTest, SameSeedGivesTheSameCity) {
    CityParams p = CityParams::load();
    // Both plans come from the same parameters, so a difference could only stem from the
    // generation itself.
    CityPlan a(p), b(p);
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(a.buildings().size(), b.buildings().size());
    for (size_t i = 0; i < a.buildings().size(); ++i) {
        EXPECT_EQ(a.buildings()[i].base, b.buildings()[i].base);
        EXPECT_EQ(a.buildings()[i].size, b.buildings()[i].size);
    }
    EXPECT_EQ(a.cashSpots(), b.cashSpots());
    p.seed += 1;
    CityPlan c(p);
    // A different number of buildings already counts as a difference. The loop runs only when the
    // numbers agree, which keeps the index valid for both plans, and it stops at the first size
    // that differs.
    bool differs = c.buildings().size() != a.buildings().size();
    for (size_t i = 0; !differs && i < a.buildings().size(); ++i)
        differs = !(a.buildings()[i].size == c.buildings()[i].size);
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace mc
