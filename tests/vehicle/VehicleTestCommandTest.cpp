// The vehicle test measurements: finite, within wide sane ranges, and identical across runs.
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsService.h"
#include "platform/vehicle/VehicleCommands.h"

namespace mc {

// Runs the same vehicle measurement twice, each time on a freshly reset engine with its own
// physics service, so no state carries over. The first result is checked against the ranges, and
// the second must then match it.
TEST(VehicleTest, TestBikeFiguresAreSaneAndRepeatable) {
    VehicleTestResult r[2];
    for (auto& x : r) {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        x = runVehicleTest("no_such_car");
    }
    Engine::resetAll();
    struct Range {
        const char* name;
        float v, lo, hi;
    };
    // Only the first entry names Range, which is enough for the compiler to deduce the list's
    // element type.
    for (Range k : {Range{"0-100 s", r[0].zeroToHundredSeconds, 1.5f, 12},
                    {"top km/h", r[0].topSpeedKmh, 120, 260},
                    {"braking m", r[0].brakingDistance100, 15, 90},
                    {"radius m", r[0].turnRadius50, 3, 60}}) {
        EXPECT_TRUE(std::isfinite(k.v)) << k.name;
        EXPECT_GE(k.v, k.lo) << k.name;
        EXPECT_LE(k.v, k.hi) << k.name;
    }
    // Exact float equality is intended: even a tiny difference between the runs means the
    // simulation is not repeatable.
    EXPECT_EQ(r[0].zeroToHundredSeconds, r[1].zeroToHundredSeconds);
    EXPECT_EQ(r[0].topSpeedKmh, r[1].topSpeedKmh);
    EXPECT_EQ(r[0].brakingDistance100, r[1].brakingDistance100);
    EXPECT_EQ(r[0].turnRadius50, r[1].turnRadius50);
}

}  // namespace mc
