// Traffic simulation: cars follow lanes, keep gaps, spawn out of sight, despawn far away and
// repeat exactly for a seed. Runs on a small generated street grid.
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <set>
#include "content/city/CityPlan.h"
#include "platform/services/TrafficLaneGraph.h"
#include "platform/services/TrafficSimulation.h"

namespace mc {
namespace {

// Steps the traffic simulation by itself, without engine, nodes or physics, and checks its rules
// after the steps. Each test pairs the shared grid with busy() settings, sometimes narrowed, and
// feeds a fixed viewer and heading, so differences come from the settings and seed alone. The plan
// is static: it is built on the first call and later calls hand out lanes of that same grid. Spawn
// and removal lists are taken out by the caller, so when they are read decides which steps they
// cover.
std::shared_ptr<const TrafficLaneGraph> smallGrid() {
    CityParams p;
    p.blocksX = p.blocksZ = 4;
    p.blockPitch = 80;
    static CityPlan plan(p);
    return plan.lanes();
}

// despawnDistance lies above spawnMaxDistance so that a fresh car is not dropped at once; a test
// that lowers one should keep the other in mind.
TrafficSettings busy(uint64_t seed) {
    TrafficSettings s;
    s.maxCars = 16;
    s.spawnMinDistance = 20;
    s.spawnMaxDistance = 200;
    s.despawnDistance = 400;
    s.seed = seed;
    return s;
}

// The heading has length 1, which lets a dot product with it be read as a cosine.
const Vec3 kViewer{0, 0, 0}, kHeading{0, 0, 1};

TEST(TrafficSimulation, CarsMoveContinuouslyAlongLanes) {
    auto g = smallGrid();
    TrafficSimulation sim(g, busy(3));
    std::map<int, Vec3> last;
    std::map<int, std::set<int>> lanesSeen;
    for (int i = 0; i < 3000; ++i) {
        sim.step(0.02f, kViewer, kHeading);
        for (auto& c : sim.cars()) {
            EXPECT_LT(distance(c.position, g->pointAt(c.lane, c.s)), 1e-3f);
            if (last.count(c.id)) {
                // The limit per step is 13 * 0.02 * 1.5 + 0.05 = 0.44 units; a jump between lanes
                // that do not join would exceed it. The count check skips a car's first step,
                // which has nothing to compare with.
                EXPECT_LT(distance(last[c.id], c.position), 13.0f * 0.02f * 1.5f + 0.05f);
            }
            last[c.id] = c.position;
            lanesSeen[c.id].insert(c.lane);
        }
    }
    ASSERT_FALSE(sim.cars().empty());
    int travelled = 0;
    // Each comparison adds 1 or 0, so this counts cars that used three or more different lanes,
    // including cars removed since.
    for (auto& [id, lanes] : lanesSeen) travelled += lanes.size() >= 3;
    EXPECT_GT(travelled, 3);  // cars pass junctions onto new lanes
}

TEST(TrafficSimulation, KeepsGapsAndNeverOverlaps) {
    auto g = smallGrid();
    TrafficSimulation sim(g, busy(5));
    for (int i = 0; i < 6000; ++i) {
        sim.step(0.02f, kViewer, kHeading);
        const auto& cars = sim.cars();
        for (size_t a = 0; a < cars.size(); ++a)
            for (size_t b = a + 1; b < cars.size(); ++b) {
                // s is only comparable within one lane; cars on different lanes, as at a junction,
                // are held to the looser straight-line distance below.
                if (cars[a].lane == cars[b].lane) {
                    ASSERT_GE(std::abs(cars[a].s - cars[b].s), sim.settings().carLength + 0.4f)
                        << "step " << i;
                }
                ASSERT_GT(distance(cars[a].position, cars[b].position), 1.0f) << "step " << i;
            }
    }
}

TEST(TrafficSimulation, SpawnsOutOfSightAndRespectsTheMaximum) {
    auto g = smallGrid();
    TrafficSettings s = busy(9);
    s.spawnMinDistance = 40;
    s.sightDistance = 150;
    TrafficSimulation sim(g, s);
    for (int i = 0; i < 2000; ++i) {
        sim.step(0.02f, kViewer, kHeading);
        // Taken after every step, so each car is judged where it appeared and not where it later
        // drove.
        for (int id : sim.takeSpawned()) {
            const TrafficCarState* c = sim.car(id);
            ASSERT_NE(c, nullptr);
            Vec3 to = Vec3{c->position.x, 0, c->position.z}.normalized();
            // The viewer is at the origin, so the flattened position is the direction to the car.
            // With sight 150, a car at (0, 0, 100) gives dot 1 and fails, one at (0, 0, 160)
            // passes, and one behind at (0, 0, -60) passes too.
            bool ahead = dot(to, kHeading) > std::cos(s.sightHalfAngle * 3.14159265f / 180);
            EXPECT_FALSE(ahead && distance(c->position, kViewer) < s.sightDistance);
            EXPECT_GE(distance(c->position, kViewer), s.spawnMinDistance);
        }
        ASSERT_LE(static_cast<int>(sim.cars().size()), s.maxCars);
    }
}

TEST(TrafficSimulation, RemovesCarsBeyondTheRadius) {
    auto g = smallGrid();
    TrafficSettings s = busy(11);
    s.despawnDistance = 150;
    TrafficSimulation sim(g, s);
    for (int i = 0; i < 500; ++i) sim.step(0.02f, kViewer, kHeading);
    ASSERT_FALSE(sim.cars().empty());
    // Empties the list, so the last check sees only removals from the step with the far viewer.
    sim.takeRemoved();
    Vec3 far{5000, 0, 5000};
    sim.step(0.02f, far, kHeading);
    for (auto& c : sim.cars()) EXPECT_LE(distance(c.position, far), s.despawnDistance);
    EXPECT_FALSE(sim.takeRemoved().empty());
}

TEST(TrafficSimulation, SameSeedSameTraffic) {
    auto g = smallGrid();
    // Each call builds a new simulation, so nothing but the seed can carry over between runs.
    auto run = [&](uint64_t seed) {
        TrafficSimulation sim(g, busy(seed));
        for (int i = 0; i < 1500; ++i) sim.step(0.02f, kViewer, kHeading);
        return sim.stateHash();
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

}  // namespace
}  // namespace mc
