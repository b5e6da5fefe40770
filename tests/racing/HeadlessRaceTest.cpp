// A whole race on the headless driver: with the player's car handed to a computer driver, every
// car finishes three laps for ten seeds in a row, never stuck, flipped or off the circuit for long,
// with lap times in a sensible spread.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "RaceFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "racing/CarEngine.h"
#include "racing/TrackManager.h"
#include "racing/WaypointManager.h"

namespace mc::test {
namespace {

struct CarWatch {
    float stuckFor = 0, flippedFor = 0, offFor = 0;
    float worstStuck = 0, worstFlipped = 0, worstOff = 0;
    int lastLap = 1;
    float lapStart = 0;
    std::vector<float> laps;
};

class HeadlessRaceTest : public RaceTest {};

TEST_F(HeadlessRaceTest, EveryDriverFinishesThreeLapsForTenSeeds) {
    constexpr int kLaps = 3;
    constexpr float kTimeout = 420;  // game seconds
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        loadRace(seed);
        UiManager* race = ui();
        ASSERT_TRUE(race);
        WaypointManager* route = Node::findObjectOfType<WaypointManager>();
        ASSERT_TRUE(route);
        frame();
        race->AutoDrive();
        const float t0 = Time::time();
        std::vector<CarWatch> watch(4);
        for (CarWatch& w : watch) w.lapStart = t0;
        bool allDone = false;
        while (!allDone && Time::time() - t0 < kTimeout) {
            for (int k = 0; k < 6; ++k) frame();
            const float dt = 6 / 60.0f;
            allDone = true;
            for (int c = 0; c < 4; ++c) {
                CarEngine* car = race->car[c].get();
                TrackManager* tm = race->carControl[c].get();
                ASSERT_TRUE(car && tm);
                CarWatch& w = watch[c];
                const int lap = tm->CurrentLap();
                if (lap != w.lastLap) {
                    w.laps.push_back(Time::time() - w.lapStart);
                    w.lapStart = Time::time();
                    w.lastLap = lap;
                }
                if (lap <= kLaps) allDone = false;
                if (!race->running || lap > kLaps) continue;
                const Transform& t = car->node()->transform();
                const float speed = car->body()->velocity().magnitude();
                w.stuckFor = speed < 2.0f ? w.stuckFor + dt : 0;
                w.flippedFor = t.up().y < 0.5f ? w.flippedFor + dt : 0;
                const Vec3 onRoute = route->GetRoutePosition(tm->_progressDistance);
                const float off = Vec3{t.position().x - onRoute.x, 0, t.position().z - onRoute.z}.magnitude();
                // (Behind the line on the grid the progress point is the line itself.)
                w.offFor = tm->_progressDistance > 0 && off > 14.0f ? w.offFor + dt : 0;
                if (std::getenv("RACE_DEBUG") && tm->_progressDistance > 0 && off > 12.0f)
                    std::printf("  car %d off %.1f at %.0f speed %.1f\n", c, off,
                                std::fmod(tm->_progressDistance, 1860.0f), speed);
                w.worstStuck = std::max(w.worstStuck, w.stuckFor);
                w.worstFlipped = std::max(w.worstFlipped, w.flippedFor);
                w.worstOff = std::max(w.worstOff, w.offFor);
            }
        }
        std::vector<float> allLaps;
        for (int c = 0; c < 4; ++c) {
            const CarWatch& w = watch[c];
            std::printf("seed %d car %d laps:", int(seed), c);
            for (float l : w.laps) std::printf(" %.1f", l);
            std::printf("  stuck %.1f flipped %.1f off %.1f\n", w.worstStuck, w.worstFlipped, w.worstOff);
            EXPECT_GT(race->carControl[c]->CurrentLap(), kLaps) << "seed " << seed << " car " << c;
            EXPECT_LT(w.worstStuck, 3.0f) << "seed " << seed << " car " << c;
            EXPECT_LT(w.worstFlipped, 1.0f) << "seed " << seed << " car " << c;
            EXPECT_LT(w.worstOff, 3.0f) << "seed " << seed << " car " << c;
            // The first lap starts from the grid; laps two and three are flying laps.
            for (size_t l = 1; l < w.laps.size() && l < kLaps; ++l) allLaps.push_back(w.laps[l]);
        }
        ASSERT_FALSE(allLaps.empty());
        const auto [lo, hi] = std::minmax_element(allLaps.begin(), allLaps.end());
        EXPECT_GT(*lo, 30.0f) << "seed " << seed;  // about 1860 m: no car cuts the circuit
        EXPECT_LT(*hi, *lo * 1.25f) << "seed " << seed;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace mc::test
