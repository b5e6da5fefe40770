// Trigger and contact events: one enter/exit per (body, volume) however many colliders the body
// has; destroyed colliders give no dangling events; fast bodies do not tunnel.
#include "PhysicsFixture.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace mc {

// Drives bodies through trigger volumes and against walls, then compares the callbacks they
// received with the expected numbers. A Counter added to a node tallies the trigger and contact
// events delivered there, so the body and the volume can be counted separately. The last test
// needs no events and puts ray and overlap queries to the same kind of scene.
struct Counter final : Component {
    MC_COMPONENT(Counter)
public:
    int enters = 0, exits = 0, contacts = 0;
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollisionEnter(const Collision&) override { ++contacts; }
};

class EventsFixture : public PhysicsFixture {};

TEST_F(EventsFixture, TriggerEnterExitOncePerBody) {
    // The volume spans z 9 to 11, so the body starts well outside it.
    Node* volume = box("Volume", {0, 0, 10}, {4, 4, 2});
    volume->getComponent<BoxCollider>()->isTrigger = true;
    Counter* volCount = volume->addComponent<Counter>();
    Node* body = Node::create("Body");
    body->transform().setPosition({0, 0, 0});
    auto* rb = body->addComponent<Rigidbody>();
    // Without gravity the body keeps to a straight line along z and cannot fall past the volume.
    rb->setUseGravity(false);
    // Three colliders on one body, all passing through the volume.
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        // The parts are children without a Rigidbody of their own, so their colliders belong to
        // the one on the parent. Events counted per collider would give 3 here instead of 1.
        Node* part = Node::create("Part", body);
        part->transform().setLocalPosition({x, 0, 0});
        part->addComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    }
    Counter* bodyCount = body->addComponent<Counter>();
    run(0.1f);
    rb->setVelocity({0, 0, 5});
    // At 5 units per second, 4 seconds cover about 20 units, beyond the volume's far face at 11,
    // so both the enter and the exit fall in this run.
    run(4);
    EXPECT_EQ(bodyCount->enters, 1);
    EXPECT_EQ(bodyCount->exits, 1);
    EXPECT_EQ(volCount->enters, 1);
    EXPECT_EQ(volCount->exits, 1);
}

TEST_F(EventsFixture, DestroyedVolumeGivesNoEvents) {
    Node* volume = box("Pickup", {0, 0, 0}, {2, 2, 2});
    volume->getComponent<BoxCollider>()->isTrigger = true;
    Node* body = Node::create("Body");
    auto* rb = body->addComponent<Rigidbody>();
    rb->setUseGravity(false);
    // The sphere starts inside the volume, so the enter event comes without any movement.
    body->addComponent<SphereCollider>()->radius = 0.3f;
    Counter* c = body->addComponent<Counter>();
    run(0.1f);
    EXPECT_EQ(c->enters, 1);
    destroy(volume);
    run(0.5f);
    // The overlap ended because the volume was destroyed, and that must not be reported as an
    // exit, whose collider argument would no longer exist.
    EXPECT_EQ(c->exits, 0);
    EXPECT_EQ(c->enters, 1);
}

struct TunnelCase {
    float kmh;
    float wall;
};

TEST_F(EventsFixture, FastBodyDoesNotTunnelThroughThinWall) {
    for (TunnelCase k : {TunnelCase{250, 0.2f}, {250, 0.1f}, {400, 0.2f}}) {
        // SetUp runs once per test, not once per row, so each row resets the engine and has to add
        // the physics service again.
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        box("Wall", {0, 0, 20}, {10, 10, k.wall});
        Node* body = Node::create("Bullet");
        auto* rb = body->addComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->setMass(250);
        rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
        body->addComponent<BoxCollider>()->size = {0.5f, 0.6f, 1.8f};
        Counter* c = body->addComponent<Counter>();
        run(0.04f);
        // Converts km/h to m/s: 250 / 3.6 is about 69.4, so in one second an unstopped body would
        // end far behind the wall at z = 20.
        rb->setVelocity({0, 0, k.kmh / 3.6f});
        run(1);
        EXPECT_LT(body->transform().position().z, 20.0f) << k.kmh << " km/h, wall " << k.wall;
        EXPECT_GE(c->contacts, 1);
    }
}

TEST_F(EventsFixture, RaycastMasksAndTriggers) {
    Node* wall = box("Wall", {0, 0, 5}, {4, 4, 0.5f});
    // The layer is what the last raycast masks out.
    wall->setLayer(3);
    Node* zone = box("Zone", {0, 0, 2}, {4, 4, 0.5f});
    zone->getComponent<BoxCollider>()->isTrigger = true;
    run(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.node(), wall);
    // The wall is 0.5 thick around z = 5, so its near face is at 5 - 0.25 = 4.75. The zone's face
    // at 1.75 is nearer but is a trigger and is ignored.
    EXPECT_NEAR(hit.distance, 4.75f, 1e-3f);
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kAllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.node(), zone);
    // The mask has each bit set except bit 3, the wall's layer. With triggers ignored as well,
    // nothing is left to hit.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 3),
                                  QueryTriggerInteraction::Ignore));
    std::vector<Collider*> found;
    // The sphere reaches from z 4 to 6, while the zone ends at 2.25, so only the wall is found.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 5}, 1, found), 1);
}

}  // namespace mc
