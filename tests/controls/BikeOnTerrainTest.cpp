// A stock bike standing on a patch of the off-road terrain (the city's terrain surface) picks up
// the rough-ground rules from its ground-friction table: off-road share, sand by texture, more
// drag and less grip than on asphalt.
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include "GameModules.h"
#include "controls/VehicleHandling.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc::test {
namespace {

// Fixture for riding the stock bike over one kind of ground. A test lays the ground first and
// calls bike() afterwards, because bike() runs the physics itself: with nothing underneath, the
// bike would fall during those frames and no wheel would report a surface.
class BikeOnTerrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
        registerGameModules();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        TheManager::menu = false;
        // An ability of 1 leaves the friction table's stiffness unscaled, so the figures read
        // later come from the table alone. The value is static and outlives the engine reset,
        // which is why TearDown puts it back to 0.
        TheManager::currentOffroadAbility = 1;
    }
    void TearDown() override {
        Engine::resetAll();
        TheManager::currentOffroadAbility = 0;
    }
    // A flat 40 m patch painted all over with one texture.
    void terrain(int texture) {
        auto* t = Node::create("Terrain")->addComponent<TerrainCollider>();
        // The terrain extends from its corner, so moving a 40 m patch by -20 on x and z puts the
        // bike's spawn point at its middle.
        t->node()->transform().setPosition({-20, 0, -20});
        t->resolutionX = t->resolutionZ = 2;
        t->size = {40, 1, 40};
        t->heights.assign(4, 0);
        t->textureCount = 4;
        t->weightResolutionX = t->weightResolutionZ = 2;
        // Four sample points times four textures make 16 weights, stored point by point. Texture
        // 3, for example, gets full weight at indices 3, 7, 11 and 15, and the rest stay 0.
        t->weights.assign(16, 0);
        for (int s = 0; s < 4; ++s) t->weights[size_t(s * 4 + texture)] = 1;
        t->material = Resources::load<PhysicsMaterial>("Misc/OffroadTerrainMaterial");
    }
    VehicleController* bike() {
        const Node* tpl = Resources::loadTemplate("CarPrefabs/010_Car");
        if (!tpl) return nullptr;
        Node* n = instantiate(tpl, Vec3{0, 0.05f, 0}, Quat::identity());
        auto* vc = n->getComponent<VehicleController>();
        handling = VehicleHandling::attachTo(*vc);
        // 50 frames of 0.02 s give the bike one second to drop the last 5 cm and settle, so that
        // the wheel contacts have reached the handling rules before anything is read.
        for (int i = 0; i < 50; ++i) Engine::instance().runFrame(0.02f);
        return vc;
    }
    VehicleHandling* handling = nullptr;
};

TEST_F(BikeOnTerrainTest, TerrainTexturesGiveOffroadSandDragAndGrip) {
    struct Case {
        int texture;
        bool sand;
    };
    for (Case c : {Case{0, true}, {1, false}, {2, false}, {3, true}}) {
        // Each pass rebuilds the world by hand, on top of the calls gtest makes around the test
        // body. Both methods must therefore stand being run twice in a row.
        SetUp();
        terrain(c.texture);
        VehicleController* vc = bike();
        ASSERT_TRUE(vc);
        EXPECT_GT(handling->offroadValue, 0) << c.texture;
        EXPECT_EQ(handling->sandValue > 0, c.sand) << c.texture;
        EXPECT_GT(vc->rigidbody()->drag(), TheManager::defaultRigidDrag) << c.texture;
        WheelCollider* rear = vc->wheelColliders[VehicleController::RearLeft].get();
        EXPECT_LT(rear->forwardFriction.stiffness, 1.0f) << c.texture;
        EXPECT_LT(rear->sidewaysFriction.stiffness, 1.0f) << c.texture;
        TearDown();
    }
}

TEST_F(BikeOnTerrainTest, AsphaltIsNotRoughGround) {
    auto* ground = Node::create("Ground")->addComponent<BoxCollider>();
    // The box is 1 m thick and centred on its node, so half a metre down brings its top face to y
    // = 0.
    ground->node()->transform().setPosition({0, -0.5f, 0});
    ground->size = {40, 1, 40};
    ground->material = Resources::load<PhysicsMaterial>("Misc/AsphaltMaterial");
    VehicleController* vc = bike();
    ASSERT_TRUE(vc);
    EXPECT_FLOAT_EQ(handling->offroadValue, 0);
    EXPECT_FLOAT_EQ(handling->sandValue, 0);
    EXPECT_FLOAT_EQ(vc->rigidbody()->drag(), TheManager::defaultRigidDrag);
    EXPECT_EQ(vc->groundFrictionIndex(VehicleController::RearLeft), 0);
}

}  // namespace
}  // namespace mc::test
