// Rules of the race-car model and its drivers: the player's steering limit, braking by throttle
// against the motion, the gearbox's low-speed rule, a driver without a target, the avoidance
// window after contact and the driver camera's field of view.
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "racing/AiControl.h"
#include "racing/CarEngine.h"
#include "racing/DriverCam.h"

namespace mc::test {
namespace {

// Drives the car components one at a time, with no scene and no ground, and reads their fields
// back. carNode builds a car and leaves its CarEngine in `engine`, which the steering, brake and
// gearbox tests call directly with chosen speeds. The driver and camera tests set state first and
// then let frame() run the components' own updates. Because `engine` is one shared pointer, a
// second carNode call redirects it to the newer car.
class CarModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first, then add physics: the service has to be there before a test body creates a
        // Rigidbody.
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
    }
    void TearDown() override { Engine::resetAll(); }
    Node* carNode(const char* name = "Car") {
        Node* n = Node::create(name);
        n->addComponent<Rigidbody>()->setMass(1000);
        // There is no ground to stand on here, so gravity would make the car fall and add speed
        // that the tests did not ask for.
        n->getComponent<Rigidbody>()->setUseGravity(false);
        engine = n->addComponent<CarEngine>();
        return n;
    }
    void frame(float s = 0.02f) { Engine::instance().runFrame(s); }
    CarEngine* engine = nullptr;
};

TEST_F(CarModelTest, PlayersSteeringLimitFallsWithSpeed) {
    carNode();
    engine->_isPlayer = true;
    EXPECT_FLOAT_EQ(engine->steeringLimit(0), 30);   // standing still: the full lock
    EXPECT_FLOAT_EQ(engine->steeringLimit(5), 30);   // 60 exceeds 30
    // The expected limits fit 300 / speed capped at 30: 300 / 20 = 15 here and 300 / 100 = 3
    // below. Speed 0 has to give the cap too, not the result of a division by zero.
    EXPECT_FLOAT_EQ(engine->steeringLimit(20), 15);
    EXPECT_FLOAT_EQ(engine->steeringLimit(100), 3);
    engine->_isPlayer = false;
    EXPECT_FLOAT_EQ(engine->steeringLimit(100), 30);  // computer drivers always have the lock
}

TEST_F(CarModelTest, ThrottleAgainstTheMotionBrakes) {
    carNode();
    EXPECT_EQ(engine->brakeTorqueFor(0, 10, 3000), 0);     // coasting forwards
    EXPECT_EQ(engine->brakeTorqueFor(0.5f, 10, 3000), 0);  // accelerating
    // Throttle and speed have opposite signs, so this brakes: 500 + 0.54 * 50 = 527.
    EXPECT_FLOAT_EQ(engine->brakeTorqueFor(-0.5f, 10, 3000), 500 + 0.54f * 50);
    EXPECT_EQ(engine->brakeTorqueFor(-1, 0.005f, 3000), 0);  // standing: reverse, no brake
    EXPECT_GT(engine->brakeTorqueFor(0.5f, -3, 1000), 500);  // rolling back while accelerating
}

TEST_F(CarModelTest, GearboxHoldsFirstBelowFiveMphAndTopsAtSixth) {
    carNode();
    engine->_currentGear = 3;
    engine->shiftGear(4.9f);
    EXPECT_EQ(engine->_currentGear, 0);
    engine->_currentGear = 5;
    // Gears count from 0, so 5 is sixth. This high _rpm stays set for the shift from gear 2 below,
    // which must go up one step only and start the 0.5 gear-change time.
    engine->_rpm = 9000;
    engine->shiftGear(150);
    EXPECT_EQ(engine->_currentGear, 5);
    engine->_currentGear = 2;
    EXPECT_TRUE(engine->shiftGear(80));
    EXPECT_EQ(engine->_currentGear, 3);
    EXPECT_FLOAT_EQ(engine->_gearChange, 0.5f);
}

TEST_F(CarModelTest, DriverWithoutTargetSitsStill) {
    Node* n = carNode();
    auto* ai = n->addComponent<AiControl>();
    // Non-zero values beforehand prove that the driver clears the controls itself during the
    // frame.
    engine->_controllerThrottle = 0.7f;
    engine->_steer = 10;
    frame();
    EXPECT_EQ(engine->_controllerThrottle, 0);
    EXPECT_EQ(engine->_steer, 0);
    ai->SetTarget(Node::create("Target"));
    EXPECT_TRUE(ai->_start);
}

TEST_F(CarModelTest, EveryContactRefreshesTheAvoidanceWindow) {
    Node* n = carNode();
    auto* ai = n->addComponent<AiControl>();
    // From here `engine` belongs to the other car, so the test reads only `ai`.
    Node* other = carNode("Other");
    other->transform().setPosition({2, 0, 5});  // ahead and to the right
    Collision c;
    c.rigidbody = other->getComponent<Rigidbody>();
    c.node = other;
    ai->onCollisionStay(c);
    const float first = ai->_avoidOtherCarTime;
    EXPECT_FLOAT_EQ(ai->_avoidOtherCarSlowdown, 0.5f);
    // The other car is at x = +2, so the offset is negative, away from it. Being ahead (z = +5) is
    // what halves the speed factor; once behind, the factor is back to 1.
    EXPECT_FLOAT_EQ(ai->_avoidPathOffset, -ai->_lateralWanderDistance);
    // Moves the clock on, so that a refreshed end time can be told from the first one.
    frame(0.5f);
    other->transform().setPosition({-2, 0, -5});  // behind on the left
    ai->onCollisionStay(c);
    EXPECT_FLOAT_EQ(ai->_avoidOtherCarTime, Time::time() + 1);
    EXPECT_GT(ai->_avoidOtherCarTime, first);
    EXPECT_FLOAT_EQ(ai->_avoidOtherCarSlowdown, 1);
    EXPECT_FLOAT_EQ(ai->_avoidPathOffset, ai->_lateralWanderDistance);
}

TEST_F(CarModelTest, DriverCamViewNeverWiderThanFifty) {
    Node* n = carNode();
    Node* eye = Node::create("Eye", n);
    Node* camNode = Node::create("Driver Camera");
    auto* cam = camNode->addComponent<Camera>();
    cam->fieldOfView = 40;
    auto* dc = camNode->addComponent<DriverCam>();
    dc->_car = engine;
    dc->_target = eye;
    frame();
    n->getComponent<Rigidbody>()->setVelocity({0, 0, 3});  // about 10 speed units
    frame();
    // Already close to the limit at this low speed; twenty times the velocity must then give
    // exactly 50.
    EXPECT_NEAR(cam->fieldOfView, 49.7f, 0.5f);
    n->getComponent<Rigidbody>()->setVelocity({0, 0, 60});
    frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 50);
}

}  // namespace
}  // namespace mc::test
