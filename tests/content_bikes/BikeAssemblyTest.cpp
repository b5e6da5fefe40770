// Every bike of the line-up is built by the drivable-car assembly from a fresh profile and stands
// and rides on flat ground: wired controller, camera rig and lights, finite and upright motion.
#include <cmath>
#include "content_bikes/BikeFixture.h"
#include "controls/NOSButton.h"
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

// Builds each bike the way the game does and rides it on a flat box, to show that the assembled
// parts work together. The fixture supplies a ProfileStore, a physics service and the ground. The
// test then picks a bike through the CurrentCarID preference and has TheManager assemble it at a
// start node. The results are read from TheManager's static members, which the next bike
// overwrites, so each pass finishes its checks and removes its nodes first.
class BikeAssemblyTest : public BikeContentTest {
protected:
    void SetUp() override {
        BikeContentTest::SetUp();
        ProfileStore::setActive(&store);
        Engine::instance().addService(std::make_unique<PhysicsService>());
        Node* ground = Node::create("Ground");
        auto* box = ground->addComponent<BoxCollider>();
        box->size = {400, 1, 400};
        // The box is 1 thick, so lowering its centre by half puts the riding surface at y = 0.
        ground->transform().setPosition({0, -0.5f, 0});
    }
    void TearDown() override {
        // The base goes first, while the store is still active; the pointer is dropped before the
        // store member is destroyed.
        BikeContentTest::TearDown();
        ProfileStore::setActive(nullptr);
    }
    ProfileStore store;
};

TEST_F(BikeAssemblyTest, EveryBikeIsBuiltAndRides) {
    TheManager::PrepareGarageFirstRun();
    ASSERT_GE(bikeIds().size(), 8u);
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

        // The nitro light group: hidden, lit blue behind the bike, shown by a nitro burst.
        Node* nos = TheManager::nosLightEffectParent.get();
        ASSERT_TRUE(nos);
        EXPECT_TRUE(nos->isChildOf(car));
        EXPECT_FALSE(nos->activeSelf());
        auto lights = nos->getComponentsInChildren<Light>(true);
        ASSERT_FALSE(lights.empty());
        for (Light* l : lights) {
            // In the car's own space forward is +z, so a negative z is behind the centre wherever
            // the bike stands.
            Vec3 local = car->transform().inverseTransformPoint(l->node()->transform().position());
            EXPECT_LT(local.z, 0.0f) << "nitro light ahead of the bike's centre";
        }
        vc->nosAmount = 50;
        vc->throttleInput = 1;
        NOSButton::applyNitro(true);
        EXPECT_TRUE(nos->activeSelf());
        NOSButton::applyNitro(false);
        EXPECT_FALSE(nos->activeSelf());
        vc->throttleInput = 0;

        // Settle, then ride forward for three seconds.
        auto& engine = Engine::instance();
        // 60 frames of 1/60 s give the bike, placed half a unit up, one second to drop and come to
        // rest.
        for (int i = 0; i < 60; ++i) engine.runFrame(1.0f / 60);
        vc->throttleInput = 1;
        for (int i = 0; i < 180; ++i) engine.runFrame(1.0f / 60);
        Vec3 p = car->transform().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GT(vc->speed, 10.0f);
        // 0.7 is about the cosine of 45 degrees, so leaning is allowed but lying down is not.
        EXPECT_GT(car->transform().up().y, 0.7f) << "the bike fell over";
        // Catches a bike that fell through the ground or was thrown into the air.
        EXPECT_LT(std::fabs(p.y), 3.0f);

        destroy(car);
        destroy(start);
        // Removes the whole rig from its root, as the camera component may sit below it.
        if (Node* cam = TheManager::drv_camera ? TheManager::drv_camera->node() : nullptr)
            destroy(cam->root());
        engine.runFrame(1.0f / 60);
    }
}

}  // namespace
}  // namespace mc::test
