// Every bike of the line-up is built by the drivable-car assembly from a fresh profile and stands
// and rides on flat ground: wired controller, camera rig and lights, finite and upright motion.
#include <cmath>
#include "content_bikes/BikeFixture.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/store/ProfileStore.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc::test {
namespace {

class BikeAssemblyTest : public BikeContentTest {
protected:
    void SetUp() override {
        BikeContentTest::SetUp();
        ProfileStore::setActive(&store);
        Engine::instance().addService(std::make_unique<PhysicsService>());
        Node* ground = Node::create("Ground");
        auto* box = ground->addComponent<BoxCollider>();
        box->size = {400, 1, 400};
        ground->transform().setPosition({0, -0.5f, 0});
    }
    void TearDown() override {
        BikeContentTest::TearDown();
        ProfileStore::setActive(nullptr);
    }
    ProfileStore store;
};

TEST_F(BikeAssemblyTest, EveryBikeIsBuiltAndRides) {
    TheManager::PrepareGarageFirstRun();
    for (const std::string& id : bikeIds()) {
        SCOPED_TRACE(id);
        Prefs::setString("CurrentCarID", id);
        Node* start = Node::create("carStartPositionMain");
        start->transform().setPosition({0, 0.5f, 0});
        TheManager::CreateCarForGamePlay(start);
        Node* car = TheManager::carObject.get();
        VehicleController* vc = TheManager::drv_controller.get();
        ASSERT_TRUE(car && vc);
        EXPECT_EQ(TheManager::currentCarID, id);
        EXPECT_TRUE(TheManager::carKeeper && TheManager::drv_camera);
        EXPECT_TRUE(TheManager::headLight);
        EXPECT_GT(vc->engineTorque, 0.0f);
        EXPECT_FLOAT_EQ(vc->brakeTorque, 5000.0f);

        // Settle, then ride forward for three seconds.
        auto& engine = Engine::instance();
        for (int i = 0; i < 60; ++i) engine.runFrame(1.0f / 60);
        vc->throttleInput = 1;
        for (int i = 0; i < 180; ++i) engine.runFrame(1.0f / 60);
        Vec3 p = car->transform().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GT(vc->speed, 10.0f);
        EXPECT_GT(car->transform().up().y, 0.7f) << "the bike fell over";
        EXPECT_LT(std::fabs(p.y), 3.0f);

        destroy(car);
        destroy(start);
        if (Node* cam = TheManager::drv_camera ? TheManager::drv_camera->node() : nullptr)
            destroy(cam->root());
        engine.runFrame(1.0f / 60);
    }
}

}  // namespace
}  // namespace mc::test
