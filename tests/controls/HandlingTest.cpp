// The handling rules: braking drag, lean, slow-drift torque, airborne steadying, and the dirt-road
// and terrain wheel contributions with their drag, dust and skid colour.
#include <cmath>
#include "ControlsFixture.h"
#include "controls/VehicleHandling.h"
#include "platform/core/GameMath.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/ParticleSystem.h"

namespace mc::test {

TEST(HandlingRules, BrakeForceOnlyWhenBrakingForward) {
    struct Case {
        float brake;
        int direction;
        float speed, force;
    };
    // The force is -20 per unit of speed, so 50 gives -1000. Brake input only opens the gate:
    // exactly 0.5 gives nothing, while 0.6 already gives the full force instead of 60 % of it.
    for (Case c : {Case{1, 1, 100, -2000},
                   {1, -1, 100, 0},
                   {0.5f, 1, 100, 0},
                   {0.6f, 1, 50, -1000},
                   {1, 1, 0, 0}}) {
        Vec3 f = VehicleHandling::brakeForce(c.brake, c.direction, c.speed);
        EXPECT_FLOAT_EQ(f.z, c.force) << c.brake << " " << c.direction << " " << c.speed;
        EXPECT_FLOAT_EQ(f.x, 0);
        EXPECT_FLOAT_EQ(f.y, 0);
    }
}

TEST(HandlingRules, LeanGrowsWithSpeedUpTo200) {
    struct Case {
        float steer, speed, roll;
    };
    // Roll is -55 degrees times steer times speed / 200, with the speed share capped at 1. Steer
    // -0.5 at 100 gives -55 × -0.5 × 0.5 = 13.75, leaning to the other side.
    for (Case c :
         {Case{1, 100, -27.5f}, {1, 0, 0}, {1, 200, -55}, {1, 300, -55}, {-0.5f, 100, 13.75f}})
        EXPECT_FLOAT_EQ(VehicleHandling::leanAngle(c.steer, c.speed), c.roll)
            << c.steer << " " << c.speed;
}

TEST(HandlingRules, DriftTorqueBelow35KmhOnly) {
    struct Case {
        bool drifting;
        float speed, torque;
    };
    // The limit is strict: at exactly 35 a drifting car is already back on the normal torque of
    // 100.
    for (Case c : {Case{true, 30, 130}, {true, 35, 100}, {true, 80, 100}, {false, 30, 100}})
        EXPECT_FLOAT_EQ(VehicleHandling::engineTorqueFor(c.drifting, c.speed, 100, 130), c.torque)
            << c.speed;
}

TEST(HandlingRules, FrontSteeringGroupTurnsLessAtSpeed) {
    EXPECT_FLOAT_EQ(VehicleHandling::frontSteerYaw(30, 0), 30);
    EXPECT_FLOAT_EQ(VehicleHandling::frontSteerYaw(30, 70), 15);
}

TEST(HandlingRules, SteadyingTorqueOpposesTheSpinAndNeedsAnAxis) {
    // With no spin there is no axis to turn about, so the result has to be exactly zero and not a
    // NaN from normalising a zero vector.
    Vec3 none = VehicleHandling::steadyingTorque({0, 1, 0}, {0, 0, 0}, 0.3f, 1500);
    EXPECT_FLOAT_EQ(none.sqrMagnitude(), 0);
    for (Vec3 w : {Vec3{2, 0, 0}, Vec3{0, 0, -3}, Vec3{1, 0, 1}}) {
        Vec3 t = VehicleHandling::steadyingTorque({0, 1, 0}, w, 0.3f, 1500);
        // A negative dot product means the torque takes energy out of the spin, whichever way the
        // car tumbles.
        EXPECT_LT(dot(t, w), 0) << w.x << " " << w.z;
    }
    // Spinning about the up axis tilts nothing.
    EXPECT_NEAR(VehicleHandling::steadyingTorque({0, 1, 0}, {0, 4, 0}, 0.3f, 1500).magnitude(), 0,
                1e-4f);
}

TEST(HandlingRules, RoughGroundDragAndDust) {
    struct Case {
        float offroad, sand, ability, drag;
    };
    // The extra drag is the off-road share / 7, divided by the ability: ability 2 halves 1/7 to
    // 0.5/7. Ability 0 gives the same as 1, so nothing is divided by zero. Sand alone adds no
    // drag, as the first row shows.
    for (Case c : {Case{0, 0.5f, 1, 0.17f},
                   {1, 0, 1, 0.17f + 1.0f / 7},
                   {1, 0, 2, 0.17f + 0.5f / 7},
                   {1, 1, 0, 0.17f + 1.0f / 7},
                   {0, 0, 2, 0.17f}})
        EXPECT_FLOAT_EQ(VehicleHandling::roughGroundDrag(c.offroad, c.sand, c.ability), c.drag)
            << c.offroad << " " << c.ability;
    // From 0.7 and 0.5 the alpha comes out as their product, 0.35, and the green as 0.7 × 0.7 =
    // 0.49.
    Color dust = VehicleHandling::dustColor(0.7f, 0.5f);
    EXPECT_FLOAT_EQ(dust.a, 0.35f);
    EXPECT_FLOAT_EQ(dust.g, 0.49f);
}

// Fixture that drives the ground rules without simulating a ride. contact() hands the handling
// made-up wheel hits, which update the sand and off-road shares at once; a direct call of
// vehiclePhysicsStep() then turns the shares into drag, dust, skid colour and wheel stiffness.
class GroundTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        body = vc->node()->addComponent<Rigidbody>();
        Node* sand = Node::create("DrvWheelSandDefault", vc->node());
        dust = sand->addComponent<ParticleSystem>();
        vc->setDefaultOffroadParticles(sand);
        TheManager::skidMat = std::make_shared<Material>();
        dirt = std::make_shared<PhysicsMaterial>("DirtRoad");
        asphalt = std::make_shared<PhysicsMaterial>("Asphalt");
        ground = std::make_shared<PhysicsMaterial>("OffroadTerrain");
        VehicleHandling::dirtRoadMaterial = dirt;
        for (int i = 0; i < 4; ++i)
            wheels[i] = Node::create("Wheel", vc->node())->addComponent<WheelCollider>();
        // Attached last because attaching already acts on the car: it sets the body's drag and
        // records the engine torque as the default, so the body must exist by then.
        handling = VehicleHandling::attachTo(*vc);
        frame(0);
    }
    void TearDown() override {
        // These materials are held by statics, so without a release they would carry over into the
        // next test.
        VehicleHandling::dirtRoadMaterial.reset();
        TheManager::skidMat.reset();
        ControlsTest::TearDown();
    }
    void contact(int wheel, const std::shared_ptr<PhysicsMaterial>& m, Collider* c = nullptr,
                 Vec3 p = {}) {
        WheelHit hit;
        hit.material = m;
        hit.collider = c;
        hit.point = p;
        // A null material stands for a wheel in the air: the handling then receives no hit at all.
        handling->vehicleWheelContact(*vc, wheel, *wheels[wheel], m ? &hit : nullptr);
    }
    // A terrain painted entirely with one texture, and a ground table entry per texture.
    TerrainCollider* terrain(int texture) {
        auto* t = Node::create("Terrain")->addComponent<TerrainCollider>();
        t->resolutionX = t->resolutionZ = 2;
        t->heights.assign(4, 0);
        t->textureCount = 4;
        t->weightResolutionX = t->weightResolutionZ = 2;
        t->weights.assign(16, 0);
        for (int s = 0; s < 4; ++s) t->weights[size_t(s * 4 + texture)] = 1;
        vc->useTerrainSplatMapForGroundFrictions = true;
        vc->terrainMaterialName = "OffroadTerrain";
        // Tests call terrain() once per texture, so the tables are emptied first; otherwise
        // entries would pile up on the same car.
        vc->groundFrictions.clear();
        vc->terrainSplatMapIndex.clear();
        for (int k = 0; k < 4; ++k) {
            GroundFriction g;
            // Each texture gets its own stiffness pair, so a wrong lookup shows in the numbers.
            // Texture 1 gives 0.6 forward and 0.5 sideways.
            g.forwardStiffness = 0.5f + 0.1f * float(k);
            g.sidewaysStiffness = 0.4f + 0.1f * float(k);
            vc->groundFrictions.push_back(g);
            vc->terrainSplatMapIndex.push_back(k);
        }
        return t;
    }
    Rigidbody* body = nullptr;
    ParticleSystem* dust = nullptr;
    VehicleHandling* handling = nullptr;
    WheelCollider* wheels[4] = {};
    std::shared_ptr<PhysicsMaterial> dirt, asphalt, ground;
};

TEST_F(GroundTest, TwoWheelsOnTheDirtRoad) {
    EXPECT_FLOAT_EQ(body->drag(), 0.17f);  // set when the rules were put on the car
    EXPECT_FLOAT_EQ(handling->currentLightStrenght, 0.7f);
    EXPECT_FALSE(dust->emissionEnabled);
    contact(0, dirt);
    contact(1, dirt);
    contact(2, asphalt);
    contact(3, asphalt);
    contact(0, dirt);  // a wheel counts once
    // Two of four wheels make 0.5. Had the repeated contact of wheel 0 been added again, this
    // would read 0.75.
    EXPECT_FLOAT_EQ(handling->sandValue, 0.5f);
    EXPECT_TRUE(handling->onSand);
    handling->vehiclePhysicsStep(*vc);
    // The dirt road counts as sand and not as off-road, so the drag stays at its default while
    // dust and skid colour change.
    EXPECT_FLOAT_EQ(body->drag(), 0.17f);
    EXPECT_TRUE(dust->emissionEnabled);
    EXPECT_FLOAT_EQ(dust->startColor.a, 0.35f);
    Color skid = TheManager::skidMat->color();
    EXPECT_FLOAT_EQ(skid.r, 1);
    EXPECT_FLOAT_EQ(skid.g, 0.5f);
    EXPECT_FLOAT_EQ(skid.b, 0);
    // Back on asphalt (and one wheel in the air): everything returns to normal.
    contact(0, asphalt);
    contact(1, nullptr);
    EXPECT_FLOAT_EQ(handling->sandValue, 0);
    handling->vehiclePhysicsStep(*vc);
    EXPECT_FALSE(dust->emissionEnabled);
    EXPECT_FLOAT_EQ(TheManager::skidMat->color().r, 0);
}

TEST_F(GroundTest, FourWheelsOnTerrainByOffroadAbility) {
    TerrainCollider* t = terrain(1);  // grass
    struct Case {
        float ability, drag, forward;
    };
    // Ability works in both directions: doubling it halves the extra drag and doubles the grip,
    // taking forward stiffness from 0.6 to 1.2.
    for (Case c : {Case{1, 0.17f + 1.0f / 7, 0.6f}, {2, 0.17f + 0.5f / 7, 1.2f}}) {
        TheManager::currentOffroadAbility = c.ability;
        // The whole terrain has one texture, so the contact point has no influence on which entry
        // is picked.
        for (int i = 0; i < 4; ++i) contact(i, ground, t, {50, 0, 50});
        EXPECT_FLOAT_EQ(handling->offroadValue, 1);
        EXPECT_FLOAT_EQ(handling->sandValue, 0);
        handling->vehiclePhysicsStep(*vc);
        EXPECT_FLOAT_EQ(body->drag(), c.drag) << c.ability;
        EXPECT_FLOAT_EQ(wheels[0]->forwardFriction.stiffness, c.forward) << c.ability;
        EXPECT_FLOAT_EQ(wheels[0]->sidewaysFriction.stiffness,
                        0.5f * vc->tractionHelpedSidewaysStiffness * c.ability);
    }
    for (int i = 0; i < 4; ++i) contact(i, asphalt);
    EXPECT_FLOAT_EQ(handling->offroadValue, 0);
}

TEST_F(GroundTest, SandTexturesOfTheTerrainCountAsSand) {
    struct Case {
        int texture;
        float sand;
    };
    // Two wheels on the terrain give an off-road share of 0.5 for every texture, but only textures
    // 0 and 3 add the same 0.5 to the sand share.
    for (Case c : {Case{0, 0.5f}, {1, 0}, {2, 0}, {3, 0.5f}}) {
        TerrainCollider* t = terrain(c.texture);
        contact(0, ground, t, {50, 0, 50});
        contact(1, ground, t, {50, 0, 50});
        EXPECT_FLOAT_EQ(handling->sandValue, c.sand) << c.texture;
        EXPECT_FLOAT_EQ(handling->offroadValue, 0.5f);
        // Wheels keep their last contribution until a new contact replaces it, so both go back to
        // asphalt before the next texture.
        contact(0, asphalt);
        contact(1, asphalt);
    }
}

TEST_F(GroundTest, LeanAppliesInMenusButGroundRulesDoNot) {
    TheManager::menu = true;
    vc->steerInput = 1;
    vc->speed = 100;
    handling->vehiclePhysicsStep(*vc);
    // Euler angles may come back as 332.5 instead of -27.5; deltaAngle brings them into the signed
    // range.
    EXPECT_NEAR(deltaAngle(0, vc->node()->transform().eulerAngles().z), -27.5f, 1e-3f);
    contact(0, dirt);
    // In a menu the contact is ignored outright, so no share is left behind for when the menu
    // closes.
    EXPECT_FLOAT_EQ(handling->sandValue, 0);
    TheManager::menu = false;
    vc->speed = 0;
    handling->vehiclePhysicsStep(*vc);
    EXPECT_NEAR(deltaAngle(0, vc->node()->transform().eulerAngles().z), 0, 1e-3f);
}

TEST_F(GroundTest, SlowDriftUsesTheDriftTorqueFixedAtStart) {
    float base = vc->engineTorque;
    EXPECT_FLOAT_EQ(handling->defaultEngineTorque, base);
    struct Case {
        bool drifting;
        float speed, factor;
    };
    // The torque is worked out from the default taken at attach time, not from the current value.
    // The second row therefore falls back to the base after the first raised it to 1.3 times, and
    // repeated drifts cannot build up.
    for (Case c : {Case{true, 30, 1.3f}, {true, 35, 1}, {false, 20, 1}}) {
        vc->driftingNow = c.drifting;
        vc->speed = c.speed;
        handling->vehiclePhysicsStep(*vc);
        EXPECT_FLOAT_EQ(vc->engineTorque, base * c.factor) << c.speed;
    }
}

}  // namespace mc::test
