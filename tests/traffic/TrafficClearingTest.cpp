// A traffic car the bike knocks out of its lane leaves the road once it has come to rest, so the
// traffic behind it goes on.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include "content/city/CityPlan.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/TrafficCar.h"
#include "platform/services/TrafficSystem.h"

namespace mc {
namespace {

// Builds a small physics world with a street grid and one car template, lets the traffic system
// spawn a car, then frees that car by setting its hit flag and stops it. The test reads the
// outcome through a Handle, which turns false once the node is gone, where the raw pointer would
// dangle. Services, template and roads have to be in place before the first frame, because
// spawning draws on them.
TEST(TrafficClearing, AKnockedCarAtRestLeavesTheRoad) {
    Engine::resetAll();
    Engine::instance().addService(std::make_unique<PhysicsService>());
    // The part before the slash must match carTemplatesFolder below, or the traffic finds no car
    // to spawn.
    Resources::registerAsset("TestTrafficCars/Car", [] {
        Node* root = Node::createTemplate("Car");
        root->addComponent<Rigidbody>()->setMass(1200);
        root->addComponent<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
        root->addComponent<TrafficCar>();
        return std::make_shared<Template>(root);
    });
    CityParams p;
    p.blocksX = p.blocksZ = 4;
    p.blockPitch = 80;
    CityPlan plan(p);
    Node* ground = Node::create("Ground");
    // A box 1 thick centred at -0.5 has its top at y 0, the floor for the car once physics moves
    // it.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->addComponent<BoxCollider>()->size = {2000, 1, 2000};
    Node* player = Node::create("Player");
    auto* traffic = Node::create("Traffic")->addComponent<TrafficSystem>();
    traffic->roads = plan.lanes();
    traffic->carTemplatesFolder = "TestTrafficCars";
    traffic->settings.maxCars = 8;
    traffic->settings.spawnMinDistance = 20;
    traffic->settings.spawnMaxDistance = 200;
    // Twice the largest spawn distance, so a car is not dropped for distance while the rest timer
    // is being watched.
    traffic->settings.despawnDistance = 400;
    traffic->setTarget(player);
    for (int i = 0; i < 100 && traffic->carCount() == 0; ++i)
        Engine::instance().runFrame(Time::kFixedDeltaTime);
    ASSERT_GT(traffic->carCount(), 0);
    Node* knocked = traffic->carNodes().front();
    knocked->getComponent<TrafficCar>()->hit = true;
    Engine::instance().runFrame(Time::kFixedDeltaTime);
    ASSERT_FALSE(knocked->getComponent<Rigidbody>()->isKinematic()) << "the hit freed it";
    knocked->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
    // Standing still: gone a little after kClearAfterRest, not before.
    const Handle<Node> h = knocked;
    for (float t = 0; t < TrafficSystem::kClearAfterRest - 0.5f; t += Time::kFixedDeltaTime)
        Engine::instance().runFrame(Time::kFixedDeltaTime);
    EXPECT_TRUE(h) << "cleared too early";
    // Together the two waits reach about 1 s past kClearAfterRest, so removal must fall between
    // 0.5 s before and 1 s after it.
    for (float t = 0; t < 1.5f; t += Time::kFixedDeltaTime)
        Engine::instance().runFrame(Time::kFixedDeltaTime);
    EXPECT_FALSE(h) << "a knocked car at rest stays on the road";
    Engine::resetAll();
}

}  // namespace
}  // namespace mc
