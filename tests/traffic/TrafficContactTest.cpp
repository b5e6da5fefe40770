// Traffic and the bike in contact: a car the bike knocks out of its lane rejoins a lane once it
// has come to rest and drives on; lane cars stop behind a bike standing in their path without
// pushing it, give way when held up, and the bike rides off.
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

// Drives the traffic system and a dynamic bike body through real physics frames and checks how
// each reacts to the other. The fixture builds the world and waits for a first car; a test then
// disturbs that car or places the bike, advances time and compares nodes with the simulation's own
// record of the car. Time passes only through whole fixed frames: run() steps until the sum
// reaches the given seconds, so a part frame rounds up and zero or less runs nothing. Cars may be
// removed during any frame, hence the handles and ids kept across runs.
void run(float seconds) {
    for (float t = 0; t < seconds; t += Time::kFixedDeltaTime)
        Engine::instance().runFrame(Time::kFixedDeltaTime);
}

// The raw pointers belong to the engine's nodes and are good only until resetAll. If no car
// appears within 100 frames, the fatal assertion in SetUp keeps the test body from running, so
// tests may take carNodes().front() without checking.
class TrafficContact : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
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
        plan = std::make_unique<CityPlan>(p);
        Node* ground = Node::create("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->size = {2000, 1, 2000};
        player = Node::create("Player");
        // The bike's box is 1.1 high, so a centre at 0.6 leaves its underside 0.05 above the
        // ground instead of inside it.
        player->transform().setPosition({0, 0.6f, 0});
        bike = player->addComponent<Rigidbody>();
        bike->setMass(220);
        player->addComponent<BoxCollider>()->size = {0.7f, 1.1f, 2.1f};
        traffic = Node::create("Traffic")->addComponent<TrafficSystem>();
        traffic->roads = plan->lanes();
        traffic->carTemplatesFolder = "TestTrafficCars";
        traffic->settings.maxCars = 8;
        traffic->settings.spawnMinDistance = 20;
        traffic->settings.spawnMaxDistance = 200;
        traffic->settings.despawnDistance = 400;
        traffic->setTarget(player);
        for (int i = 0; i < 100 && traffic->carCount() == 0; ++i)
            Engine::instance().runFrame(Time::kFixedDeltaTime);
        ASSERT_GT(traffic->carCount(), 0);
    }
    // Also runs after a failed assertion, so no nodes or services leak into the next test.
    void TearDown() override { Engine::resetAll(); }

    std::unique_ptr<CityPlan> plan;
    Node* player = nullptr;
    Rigidbody* bike = nullptr;
    TrafficSystem* traffic = nullptr;
};

TEST_F(TrafficContact, AKnockedCarRejoinsItsLaneAndDrivesOn) {
    Node* knocked = traffic->carNodes().front();
    const Handle<Node> h = knocked;
    auto* rb = knocked->getComponent<Rigidbody>();
    // Setting the flag by hand replaces a real collision; the next frame turns the body from
    // kinematic to dynamic.
    knocked->getComponent<TrafficCar>()->hit = true;
    Engine::instance().runFrame(Time::kFixedDeltaTime);
    ASSERT_FALSE(rb->isKinematic()) << "the hit freed it";
    // Pushed a little off its lane and turned, then left standing.
    knocked->transform().setPositionAndRotation(
        knocked->transform().position() + knocked->transform().right() * 1.5f,
        knocked->transform().rotation() * Quat::euler(0, 25, 0));
    // Any speed left from the lane or the release would delay the moment the car counts as at
    // rest.
    rb->setVelocity({});
    run(TrafficSystem::kRejoinAfterRest - 0.5f);
    ASSERT_TRUE(h);
    EXPECT_FALSE(rb->isKinematic()) << "rejoined before it came to rest";
    // The first wait ended 0.5 s short of kRejoinAfterRest, so this one ends about 0.5 s past it.
    run(1.0f);
    ASSERT_TRUE(h) << "a knocked car at rest was removed instead of rejoining";
    EXPECT_TRUE(rb->isKinematic()) << "back under lane control";
    // Taken after the car is kinematic again, so the sideways shove does not count as driving.
    // More than 5 units in 4 s needs an average above 1.25 per second.
    const Vec3 rejoinedAt = knocked->transform().position();
    run(4.0f);
    ASSERT_TRUE(h);
    EXPECT_GT(distance(knocked->transform().position(), rejoinedAt), 5.0f) << "it drives on";
}

TEST_F(TrafficContact, CarsStopBehindTheBikeAndLetItLeave) {
    // Stand the bike in the path of a car, 12 m ahead of it.
    Node* car = traffic->carNodes().front();
    const TrafficCarState* s = traffic->simulation()->car(car->getComponent<TrafficCar>()->carId);
    ASSERT_NE(s, nullptr);
    // Direction and spot are copied before any frame runs, since the state behind s changes with
    // the simulation and can go away with the car.
    const Vec3 fwd = s->forward;
    const Vec3 spot = s->position + fwd * 12.0f + Vec3{0, 0.6f, 0};
    player->transform().setPositionAndRotation(spot, Quat::lookRotation(fwd));
    bike->setVelocity({});
    const Handle<Node> h = car;
    // The id outlives the node: after the car gives way, looking it up is how the test learns that
    // it left.
    const int id = car->getComponent<TrafficCar>()->carId;
    float nearest = 1e9f;
    for (float t = 0; t < 4.0f; t += Time::kFixedDeltaTime) {
        Engine::instance().runFrame(Time::kFixedDeltaTime);
        // Measured centre to centre against the fixed spot, not the bike, so a bike shoved ahead
        // of the car cannot hide how far it came.
        if (h) nearest = std::min(nearest, distance(h->transform().position(), spot));
    }
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->getComponent<TrafficCar>()->hit) << "it ran into the bike";
    EXPECT_GT(nearest, 3.0f) << "it came too close";
    EXPECT_LT(distance(player->transform().position(), spot), 0.3f) << "the bike was pushed";
    ASSERT_NE(traffic->simulation()->car(id), nullptr);
    EXPECT_LT(traffic->simulation()->car(id)->speed, 0.5f) << "it waits behind the bike";
    // Held up long enough, the car gives way; the bike rides off unhindered.
    run(traffic->settings.giveWayTime);
    EXPECT_EQ(traffic->simulation()->car(id), nullptr) << "the held-up car never gave way";
    for (float t = 0; t < 2.0f; t += Time::kFixedDeltaTime) {
        // Set again each frame so that contact and friction cannot wear it down. Two seconds at 8
        // is about 16 units, which leaves some slack over the 12 asked for.
        bike->setVelocity(fwd * 8.0f);
        Engine::instance().runFrame(Time::kFixedDeltaTime);
    }
    EXPECT_GT(distance(player->transform().position(), spot), 12.0f) << "the bike is boxed in";
}

}  // namespace
}  // namespace mc
