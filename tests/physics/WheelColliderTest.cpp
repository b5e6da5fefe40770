// Wheel collider worked cases: rest at the spring target, friction curve shape, braking on a
// slope, and a leaned body keeping its wheels on the ground.
#include <cmath>
#include "PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/TestBike.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

struct CurveCase {
    float slip, expected;
};

TEST(WheelFrictionCurve, ShapeAtExtremumAndAsymptote) {
    WheelFrictionCurve c{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    for (CurveCase k : {CurveCase{0, 0},
                        {0.4f, 2.0f},
                        {-0.4f, -2.0f},
                        {0.8f, 1.0f},
                        {3.0f, 1.0f},
                        {-5.0f, -1.0f}})
        EXPECT_NEAR(c.evaluate(k.slip), k.expected, 1e-5f) << "slip " << k.slip;
    // Rises to the extremum, then falls towards the asymptote.
    EXPECT_LT(c.evaluate(0.2f), c.evaluate(0.4f));
    EXPECT_GT(c.evaluate(0.6f), c.evaluate(0.8f));
    EXPECT_LT(c.evaluate(0.6f), c.evaluate(0.4f));
}

class WheelFixture : public PhysicsFixture {};

TEST_F(WheelFixture, RestsAtSpringTarget) {
    box("Ground", {0, -0.5f, 0}, {50, 1, 50});
    Node* bike = buildTestBike({0, 0.05f, 0}, Quat::identity(), false);
    auto* vc = bike->getComponent<VehicleController>();
    run(3);
    for (auto& h : vc->wheelColliders) {
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->isGrounded());
        EXPECT_NEAR(h->suspensionCompression(), h->suspensionSpring.targetPosition, 0.03f);
    }
    EXPECT_LT(bike->getComponent<Rigidbody>()->velocity().magnitude(), 0.02f);
}

TEST_F(WheelFixture, BrakedOnFifteenDegreeSlopeHolds) {
    Quat slope = Quat::euler(-15, 0, 0);  // rises along +z
    box("Slope", slope * Vec3{0, -0.5f, 0}, {60, 1, 60}, slope);
    Node* bike = buildTestBike(Vec3{0, 0.05f, 0}, slope, false);
    auto* vc = bike->getComponent<VehicleController>();
    vc->brakeInput = 0;  // the controller holds the brake itself when standing without input
    run(1.5f);
    Vec3 p0 = bike->transform().position();
    run(4);
    Vec3 moved = bike->transform().position() - p0;
    EXPECT_LT(moved.magnitude(), 0.02f);
    for (auto& h : vc->wheelColliders) EXPECT_TRUE(h->isGrounded());
}

TEST_F(WheelFixture, FullLockAt200WithLeanKeepsWheelsGrounded) {
    box("Ground", {0, -0.5f, 0}, {3000, 1, 3000});
    Node* bike = buildTestBike({0, 0.05f, 0}, Quat::identity(), false);
    auto* vc = bike->getComponent<VehicleController>();
    auto* rb = bike->getComponent<Rigidbody>();
    vc->maxSpeed = 260;
    run(1);
    rb->setVelocity(bike->transform().forward() * (200 / 3.6f));
    int groundedSteps = 0, steps = 0;
    for (int i = 0; i < 100; ++i) {
        vc->throttleInput = 1;
        vc->steerInput = 1;
        // The lean as game rules set it: roll written directly every step.
        Vec3 e = bike->transform().eulerAngles();
        bike->transform().setRotation(Quat::euler(e.x, e.y, -55));
        Engine::instance().runFrame(Time::kFixedDeltaTime);
        ++steps;
        bool all = true;
        for (auto& h : vc->wheelColliders) all = all && h->isGrounded();
        groundedSteps += all;
    }
    EXPECT_EQ(groundedSteps, steps);
    EXPECT_GT(vc->speed, 60.0f);
    // No flip: the heading axis stays near the horizontal plane.
    EXPECT_LT(std::fabs(bike->transform().forward().y), 0.5f);
}

}  // namespace mc
