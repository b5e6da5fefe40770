// The showcase camera's absolute, wrapped orbit angle and the drag orbit's pitch clamp.
#include <cmath>
#include "ControlsFixture.h"
#include "controls/ArielCam.h"
#include "controls/CFMMouseOrbit.h"

namespace mc::test {

TEST(ArielCamAngle, AdvancesAndWrapsOnceIntoTheCircle) {
    struct Case {
        float angle, speed, dt, expected;
    } cases[] = {
        {350, 90, 0.2f, 8},    // 368 wraps to 8
        {10, -90, 0.2f, 352},  // -8 wraps to 352
        {100, 90, 0.5f, 145},  // no wrap
        {359, 0, 1.0f, 359},   // standing still
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArielCam::advanceAngle(c.angle, c.speed, c.dt), c.expected, 1e-3f)
            << c.angle << " + " << c.speed << " * " << c.dt;
}

TEST_F(ControlsTest, ArielCamCirclesItsTargetAndLooksAtIt) {
    Node* target = Node::create("Target");
    target->transform().setPosition({1, 0, 2});
    auto* cam = control<ArielCam>("Showcase");
    cam->Target = target;
    cam->Offset = {0, 1, -4};
    cam->InitialAngle = 350;
    cam->OrbitSpeed = 90;
    cam->start();
    cam->_orbitAngle = 350;
    frame(0.2f);
    EXPECT_NEAR(cam->_orbitAngle, 8, 1e-3f);
    const Vec3 p = cam->node()->transform().position();
    const float rad = 8 * 3.14159265f / 180;
    EXPECT_NEAR(p.x, 1 - 4 * std::sin(rad), 1e-3f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 2 - 4 * std::cos(rad), 1e-3f);
    const Vec3 look = cam->node()->transform().forward();
    const Vec3 toTarget = (target->transform().position() - p).normalized();
    EXPECT_NEAR(dot(look, toTarget), 1, 1e-4f);
}

TEST(CFMMouseOrbitClamp, FoldsOneTurnThenClamps) {
    struct Case {
        float angle, expected;
    } cases[] = {{-370, -10}, {-20, -20}, {-25, -20}, {45, 45},
                 {80, 80},    {95, 80},   {370, 10},  {400, 40}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CFMMouseOrbit::ClampAngle(c.angle, -20, 80), c.expected) << c.angle;
}

TEST_F(ControlsTest, DragOrbitClampsOnlyThePitch) {
    Node* target = Node::create("Target");
    auto* orbit = control<CFMMouseOrbit>("Orbit");
    orbit->target = target;
    orbit->x = 0;
    orbit->y = 0;
    // 400° of yaw and far more pitch than allowed, in one pointer movement each way.
    orbit->orbit(400 / (250 * 0.02f), -1000, 0.02f);
    EXPECT_FLOAT_EQ(orbit->x, 400);
    EXPECT_FLOAT_EQ(orbit->y, 80);
    orbit->orbit(0, 1000, 0.02f);
    EXPECT_FLOAT_EQ(orbit->y, -20);
    // Held still, the camera settles on the goal at the distance from the target.
    for (int i = 0; i < 400; ++i) orbit->orbit(0, 0, 0.02f);
    EXPECT_NEAR(distance(orbit->node()->transform().position(), target->transform().position()),
                orbit->distance, 1e-2f);
}

}  // namespace mc::test
