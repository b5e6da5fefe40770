// The chase view: never inside a wall behind the bike, and kept behind the bike when it reverses.
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TestBike.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {
namespace {

// Runs the chase camera in a small physics scene and checks where it ends up along z. Each test
// starts from a bike at the origin facing +z, so a camera behind it has negative z. The tests then
// change the scene or the motion, step frames and compare positions.
class ChaseCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        Node* ground = Node::create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height where the
        // bike is placed.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<BoxCollider>()->size = {400, 1, 400};
        bike = buildTestBike({0, 0, 0}, Quat::identity(), false);
        vc = bike->getComponentInChildren<VehicleController>();
        cam = Node::create("ChaseCamera")->addComponent<VehicleCamera>();
        cam->playerCar = vc;
        // Half a second of frames lets the camera reach its resting place before a test reads it.
        frames(30);
    }
    void TearDown() override { Engine::resetAll(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(1 / 60.0f);
    }
    Node* bike = nullptr;
    VehicleController* vc = nullptr;
    VehicleCamera* cam = nullptr;
};

TEST_F(ChaseCameraTest, AWallBehindTheBikePullsTheCameraIn) {
    const float free = cam->node()->transform().position().z;
    // The free camera must start beyond the wall's place at -2.5, or the final check could pass
    // without any pull.
    ASSERT_LT(free, -3.0f);  // about tpsDistance behind
    Node* wall = Node::create("Wall");
    wall->transform().setPosition({0, 2, -2.5f});
    wall->addComponent<BoxCollider>()->size = {20, 6, 0.4f};
    frames(10);
    // The wall's near face is at -2.5 + 0.4 / 2 = -2.3.
    EXPECT_GT(cam->node()->transform().position().z, -2.3f) << "the camera is inside the wall";
}

TEST_F(ChaseCameraTest, ReversingKeepsTheViewBehindTheBike) {
    if (Rigidbody* rb = vc->rigidbody()) rb->setVelocity({0, 0, -6});  // backwards, 21 km/h
    vc->direction = -1;
    for (int i = 0; i < 120; ++i) {
        // Set again before each frame so that the simulation cannot slow the bike during the two
        // seconds.
        if (Rigidbody* rb = vc->rigidbody()) rb->setVelocity({0, 0, -6});
        frames(1);
    }
    // Measured relative to the bike, which itself travels towards -z.
    const Vec3 toCamera = cam->node()->transform().position() - bike->transform().position();
    EXPECT_LT(toCamera.z, -2.0f) << "the camera swung round to the front";
}

}  // namespace
}  // namespace mc
