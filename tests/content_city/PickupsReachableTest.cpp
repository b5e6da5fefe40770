// Every pickup of the generated world can be reached by riding: below each diamond, cash pickup
// and item there is solid ground within a bike's reach (no pickup floats over open water or
// hangs out of reach in the air).
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "content/city/CityContent.h"
#include "content/city/CityParams.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsService.h"

namespace mc {
namespace {

// Height of a pickup's centre above the ground it is taken from, at most: a bike rolls through
// pickups hovering up to about a metre and a half and jumps a little higher.
constexpr float kReach = 3.0f;

void collect(Node* n, std::vector<Node*>& out) {
    out.push_back(n);
    for (Node* c : n->children()) collect(c, out);
}

// The whole world in a physics world, every zone shown, so that all the ground is there.
std::vector<Node*> buildWorld() {
    Engine::resetAll();
    Log::setEcho(false);
    Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
    registerCityContent();
    Engine::instance().addService(std::make_unique<PhysicsService>());
    std::vector<Node*> nodes;
    for (const char* path : {"World/Freeroam", "Misc/OffroadParent", "CashParents/0"})
        if (const Node* t = Resources::loadTemplate(path)) collect(instantiate(t), nodes);
    for (Node* n : nodes) n->setActive(true);
    Engine::instance().runFrame(Time::kFixedDeltaTime);
    return nodes;
}

TEST(PickupsReachable, EveryPickupHasGroundWithinReachBelowIt) {
    const std::vector<Node*> nodes = buildWorld();
    ASSERT_FALSE(nodes.empty());
    int checked = 0;
    for (Node* n : nodes) {
        const std::string& tag = n->tag();
        if (tag != "diamond" && tag != "cash" && tag != "item") continue;
        ++checked;
        const Vec3 p = n->transform().position();
        RaycastHit hit;
        const bool ground = Physics::raycast(p, {0, -1, 0}, hit, kReach, kDefaultRaycastLayers,
                                             QueryTriggerInteraction::Ignore);
        EXPECT_TRUE(ground) << tag << " " << n->name() << " at " << p.x << ", " << p.y << ", "
                            << p.z << " has no ground within " << kReach << " m";
    }
    EXPECT_GT(checked, 40);
    Engine::resetAll();
}

TEST(PickupsReachable, ParkedPlanesBlockTheBike) {
    buildWorld();
    const CityParams p = CityParams::load();
    // The three planes on the apron, each met side-on near its tail at the height of a bike.
    for (int i = 0; i < 3; ++i) {
        const Vec3 plane{-110.0f + float(i) * 60, 0, p.airport.min.y + 120};
        RaycastHit hit;
        EXPECT_TRUE(Physics::raycast(plane + Vec3{-12, 0.8f, 8}, {1, 0, 0}, hit, 12,
                                     kDefaultRaycastLayers, QueryTriggerInteraction::Ignore))
            << "a bike rides under plane " << i;
    }
    Engine::resetAll();
}

}  // namespace
}  // namespace mc
