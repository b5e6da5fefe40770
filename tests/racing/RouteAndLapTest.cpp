// The waypoint route (sampling, wrapping, straight segments, degenerate circuits), progress
// tracking and laps, and the player's race position.
#include <gtest/gtest.h>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "racing/RaceDisplay.h"
#include "racing/TrackManager.h"
#include "racing/WaypointManager.h"

namespace mc::test {
namespace {

// Checks distances along a closed route and what is derived from them. square() builds a circuit
// whose sides are 100 long, so expected positions can be read off the distance: 100 is the second
// corner and 400 is the start again. The route tests sample it directly, and the progress test
// places a car beside a TrackManager and runs frames. Laps, race position and display texts come
// from static functions and need no engine.
class RouteTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::resetAll(); }
    void TearDown() override { Engine::resetAll(); }
    // A square circuit of 100 m sides (400 m), waypoints at its corners.
    WaypointManager* square(bool smooth, std::vector<Vec3> points = {{0, 0, 0}, {100, 0, 0},
                                                                     {100, 0, 100}, {0, 0, 100}}) {
        Node* n = Node::create("Circuit");
        // The node stays inactive while it is filled, because the component caches its route on
        // creation and would otherwise see an empty list.
        n->setActive(false);
        auto* wm = n->addComponent<WaypointManager>();
        wm->smoothNodes = smooth;
        for (size_t i = 0; i < points.size(); ++i) {
            Node* w = Node::create("Waypoint" + std::to_string(i), n);
            w->transform().setPosition(points[i]);
            wm->listWaypointNodes.waypoints.push_back(w);
        }
        n->setActive(true);  // creation step: the route is cached
        return wm;
    }
    static void near(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

TEST_F(RouteTest, SamplesWrapAroundTheLoop) {
    WaypointManager* wm = square(true);
    EXPECT_FLOAT_EQ(wm->Length(), 400);
    near(wm->GetRoutePosition(0), {0, 0, 0});
    near(wm->GetRoutePosition(400), {0, 0, 0});
    // The smooth curve still passes through the waypoints themselves; it leaves the straight line
    // only between them.
    near(wm->GetRoutePosition(100), {100, 0, 0});
    // Distances outside the loop wrap both ways: -50 + 400 = 350, and 850 - 2 * 400 = 50.
    near(wm->GetRoutePosition(-50), wm->GetRoutePosition(350));
    near(wm->GetRoutePosition(850), wm->GetRoutePosition(50));
    const RoutePoint p = wm->GetRoutePoint(100);
    EXPECT_NEAR(p.direction.magnitude(), 1, 1e-4f);
}

TEST_F(RouteTest, SmoothRouteCurvesAndStraightRouteDoesNot) {
    // Halfway along the first side the smooth curve bows away from the chord, the straight one
    // lies on it.
    near(square(false)->GetRoutePosition(50), {50, 0, 0});
    // fabs, because only the size of the bow matters here, not its side.
    EXPECT_GT(std::fabs(square(true)->GetRoutePosition(50).z), 1.0f);
}

TEST_F(RouteTest, DegenerateCircuitsSampleSafely) {
    WaypointManager* one = square(true, {{5, 0, 7}});
    // A single point has length 0, so wrapping 123 by the length would divide by zero; the sample
    // must be the point itself.
    EXPECT_EQ(one->Length(), 0);
    near(one->GetRoutePosition(123), {5, 0, 7});
    EXPECT_EQ(square(true, {})->GetRoutePoint(3).direction.magnitude(), 0);
    // Repeated positions are left out: no zero-length segment, the same loop.
    WaypointManager* dup = square(true, {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 100},
                                         {0, 0, 100}, {0, 0, 0}});
    // Six points go in and four remain: the second {100, 0, 0} goes, and so does the last point,
    // which equals the first across the closing seam.
    EXPECT_EQ(dup->numNodes, 4);
    EXPECT_FLOAT_EQ(dup->Length(), 400);
    // A step of 7 does not divide 100, so the samples fall at different places on each side. A
    // zero-length segment would show up as a direction that is not of length 1.
    for (float d = 0; d < 400; d += 7) {
        const RoutePoint p = dup->GetRoutePoint(d);
        EXPECT_NEAR(p.direction.magnitude(), 1, 1e-3f) << d;
    }
}

TEST_F(RouteTest, ProgressFollowsTheCarAndNeverFallsBack) {
    // On the straight route the first side runs along x, so a car at x = 30 has a progress of 30.
    WaypointManager* wm = square(false);
    Node* car = Node::create("Car");
    auto* tm = car->addComponent<TrackManager>();
    tm->_waypointManager = wm;
    tm->_target = Node::create("Target");
    car->transform().setPosition({30, 0, 0});
    // Progress is not set at once but catches up over frames; two seconds are allowed for the 30
    // units.
    for (int i = 0; i < 120; ++i) Engine::instance().runFrame(1 / 60.0f);
    EXPECT_NEAR(tm->_progressDistance, 30, 1.0f);
    const float reached = tm->_progressDistance;
    for (int i = 0; i < 60; ++i) Engine::instance().runFrame(1 / 60.0f);
    EXPECT_FLOAT_EQ(tm->_progressDistance, reached);  // standing still keeps it
    car->transform().setPosition({10, 0, 0});           // driving backwards
    for (int i = 0; i < 60; ++i) Engine::instance().runFrame(1 / 60.0f);
    EXPECT_FLOAT_EQ(tm->_progressDistance, reached);
    // The steering target runs ahead of the progress point.
    EXPECT_GT(tm->_target->transform().position().x, 30 + tm->_lato - 1);
}

TEST(LapTest, LapStartsAtOneAndTurnsAtTheTrackLength) {
    EXPECT_EQ(TrackManager::lapOf(0), 1);
    // One plus the whole track lengths covered: 1859.9 / 1860 is still below 1, while exactly 1860
    // already counts as lap 2.
    EXPECT_EQ(TrackManager::lapOf(1859.9f), 1);
    EXPECT_EQ(TrackManager::lapOf(1860), 2);
    EXPECT_EQ(TrackManager::lapOf(3 * 1860), 4);
}

TEST(PositionTest, RankedByStrictComparisons) {
    struct Case {
        // d[0] is the player and the other three are opponents. With 25 against 10, 20 and 30 one
        // opponent is ahead, which gives 2nd. A tie satisfies no strict comparison for a better
        // place and so ends at 4th, even with two opponents behind.
        float d[4];
        int position;
    };
    const Case cases[] = {
        {{50, 10, 20, 30}, 1}, {{25, 10, 20, 30}, 2}, {{15, 10, 20, 30}, 3},
        {{5, 10, 20, 30}, 4},  {{20, 10, 20, 5}, 4},  // a tie with one opponent is 4th
        {{0, 0, 0, 0}, 4},
    };
    for (const Case& c : cases) EXPECT_EQ(RaceDisplay::playerPosition(c.d), c.position);
    EXPECT_EQ(RaceDisplay::finishText(1), "You finished 1st.");
    EXPECT_EQ(RaceDisplay::finishText(2), "You finished 2nd.");
    EXPECT_EQ(RaceDisplay::finishText(3), "You finished 3rd.");
    EXPECT_EQ(RaceDisplay::finishText(4), "You finished 4th.");
}

TEST(SpeedTextTest, PaddedToThreeDigits) {
    EXPECT_EQ(RaceDisplay::paddedSpeed(7.4f), "007");
    EXPECT_EQ(RaceDisplay::paddedSpeed(42), "042");
    // The fraction is cut off, not rounded: 123.9 shows as 123.
    EXPECT_EQ(RaceDisplay::paddedSpeed(123.9f), "123");
    EXPECT_EQ(RaceDisplay::paddedSpeed(0), "000");
}

}  // namespace
}  // namespace mc::test
