// The grounded state, the mid-air contact rule that freezes a jump, and restart zones.
#include "TriggersFixture.h"
#include "freeroam/RestartCarPositions.h"

namespace mc {

// Until both wheels have been down together once, firstTimeGrounded stays false and JumpStep
// starts no flight. Here the car moves 30 m forward and 10 m down in the air, which would
// otherwise be measured as a jump.
TEST_F(TriggersTest, CarSpawnedInTheAirScoresNoJumpBeforeItsFirstLanding) {
    moveCar({0, 20, 0});
    handler->stepGrounded(false, false);
    moveCar({0, 10, 30});
    menu->scoring.JumpStep();
    EXPECT_FALSE(handler->firstTimeGrounded);
    EXPECT_FALSE(menu->scoring.jumpActivated);
    EXPECT_EQ(menu->scoring.jumpScore, 0.0f);

    // One wheel down is not a landing; both are.
    handler->stepGrounded(true, false);
    EXPECT_FALSE(handler->grounded);
    handler->stepGrounded(true, true);
    EXPECT_TRUE(handler->grounded);
    EXPECT_TRUE(handler->firstTimeGrounded);
    EXPECT_TRUE(camera->grounded());
    // The landing that ends the spawn fall must not turn that fall into a jump after the event, so
    // the first step on the ground is checked too.
    menu->scoring.JumpStep();
    EXPECT_FALSE(menu->scoring.jumpActivated);
}

// The grounded state changes only when both wheels agree: both down to land, both up to take off.
// One wheel in the air leaves it as it was, so a wheelie is no take-off.
TEST_F(TriggersTest, TakeOffStoresTheJumpPointAndStopsTheSpin) {
    moveCar({1, 0.5f, 2});
    handler->stepGrounded(true, true);
    body->setAngularVelocity({1, 2, 3});
    handler->stepGrounded(false, true);  // one wheel still down: still grounded
    EXPECT_TRUE(handler->grounded);
    // This is the change from grounded to airborne. It stores the car's position as jumpedPoint,
    // from which the jump is measured, clears the angular velocity and passes the new state on to
    // the camera.
    handler->stepGrounded(false, false);
    EXPECT_FALSE(handler->grounded);
    EXPECT_FALSE(camera->grounded());
    EXPECT_EQ(menu->scoring.jumpedPoint, Vec3(1, 0.5f, 2));
    EXPECT_EQ(body->angularVelocity(), Vec3(0, 0, 0));
}

// contactStarted sets touched only when the car is airborne, the scene is no menu and the other
// node is not tagged destructibleProp. The first row meets all three conditions and each later row
// breaks exactly one of them.
TEST_F(TriggersTest, ContactRuleByWhatWasHit) {
    struct Case {
        const char* tag;
        bool airborne;
        bool menuScene;
        bool touched;
    };
    const Case cases[] = {
        {"Untagged", true, false, true},           // a wall in mid-air
        {"destructibleProp", true, false, false},  // breaking a prop is no crash
        {"Untagged", false, false, false},         // grounded contacts do not count
        {"Untagged", true, true, false},           // menu scenes measure nothing
    };
    Node* other = Node::create("Other");
    for (const Case& c : cases) {
        // Cleared for each row, since the first row sets it and a leftover true would hide what
        // the later rows do.
        handler->touched = false;
        handler->grounded = !c.airborne;
        TheManager::menu = c.menuScene;
        other->setTag(c.tag);
        handler->contactStarted(other);
        EXPECT_EQ(handler->touched, c.touched)
            << c.tag << " airborne " << c.airborne << " menu " << c.menuScene;
    }
    // The flag is static and the last row leaves it true, so it is put back for whatever runs
    // next.
    TheManager::menu = false;
}

// The jump length is the straight line from the take-off point: {0, 3, 4} gives sqrt(9 + 16) = 5.
// The wall contact sets touched, so the next JumpStep keeps 5 although the car is by then 20 m
// away, and the landing books 5 m, or 0.005 km.
TEST_F(TriggersTest, WallMidAirFreezesTheJumpDistanceAndLandingScoresIt) {
    takeOffFrom({0, 0, 0});
    // The flight has to last at least this long to count; a shorter one is treated as a hop and
    // scores nothing.
    fly(CarCollision::kMinJumpAirTime);
    moveCar({0, 3, 4});
    menu->scoring.JumpStep();
    EXPECT_TRUE(menu->scoring.jumpActivated);
    EXPECT_FLOAT_EQ(menu->scoring.jumpScore, 5.0f);
    Node* wall = Node::create("Wall");
    handler->contactStarted(wall);
    moveCar({0, 0, 20});
    menu->scoring.JumpStep();
    EXPECT_FLOAT_EQ(menu->scoring.jumpScore, 5.0f);
    // The grounded state is updated first, so that the JumpStep after it sees the landing, ends
    // the flight and finds it in the totals.
    handler->stepGrounded(true, true);
    menu->scoring.JumpStep();
    EXPECT_FALSE(menu->scoring.jumpActivated);
    EXPECT_FLOAT_EQ(menu->totals.bestJump, 5.0f);
    EXPECT_FLOAT_EQ(menu->totals.jumpKM, 0.005f);
}

// The first two points are both 10 m from the origin, and the earlier one in the list wins. From x
// = -1 the distances are 11 and 9, so the second is taken; from z = 29 the third is 1 m away.
TEST_F(TriggersTest, NearestRestartPointPrefersTheEarlierOnEqualDistance) {
    Node* zone = volume("RestartZoneSea", "restartZone", {0, -50, 0});
    auto* points = zone->addComponent<RestartCarPositions>();
    Node* a = Node::create("RestartPoint_0");
    Node* b = Node::create("RestartPoint_1");
    Node* c = Node::create("RestartPoint_2");
    a->transform().setPosition({10, 0, 0});
    b->transform().setPosition({-10, 0, 0});
    c->transform().setPosition({0, 0, 30});
    points->restartPositions = {a, b, c};
    EXPECT_EQ(CarCollision::nearestRestartPoint(zone, {0, 0, 0}), a);
    EXPECT_EQ(CarCollision::nearestRestartPoint(zone, {-1, 0, 0}), b);
    EXPECT_EQ(CarCollision::nearestRestartPoint(zone, {0, 0, 29}), c);
    // A zone with an empty list yields null, not a default point, so a caller has to handle that
    // result.
    points->restartPositions.clear();
    EXPECT_EQ(CarCollision::nearestRestartPoint(zone, {0, 0, 0}), nullptr);
}

// Entering the zone starts a timed restart: the score in progress is closed, gravity goes off and
// the fall is slowed. Within 1.1 s the car is on the point with gravity and engine on, but
// restartingCar holds until the next landing.
TEST_F(TriggersTest, RestartZoneRestartsOnceAndPutsTheCarOnThePoint) {
    auto makeZone = [&](const char* name, Vec3 pointAt) {
        Node* zone = volume(name, "restartZone", {0, -50, 0});
        Node* p = Node::create(std::string(name) + "Point");
        p->transform().setPositionAndRotation(pointAt, Quat::euler(0, 90, 0));
        zone->addComponent<RestartCarPositions>()->restartPositions = {p};
        return zone;
    };
    Node* first = makeZone("First", {100, 0, 0});
    // This zone's point lies on the opposite side, at x = -100, so the later check for x near 100
    // also proves that the second entry changed nothing.
    Node* second = makeZone("Second", {-100, 0, 0});
    body->setVelocity({0, -12, 0});
    menu->scoring.scoreType = "drift";
    menu->scoring.scoreToShow = 40;

    handler->volumeEntered(first);
    EXPECT_TRUE(handler->touched);
    EXPECT_TRUE(menu->scoring.restartingCar);
    EXPECT_EQ(menu->scoring.scoreToShow, 0.0f);  // the drift in progress was closed
    EXPECT_FALSE(body->useGravity());
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-4f);
    handler->volumeEntered(second);  // ignored while restarting

    run(1.1f);
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(vehicle->engineRunning);
    const Vec3 p = car->transform().position();
    EXPECT_NEAR(p.x, 100, 0.5f);
    EXPECT_NEAR(p.y, 0.6f, 0.5f);              // no ground below the point here: just above it
    EXPECT_TRUE(menu->scoring.restartingCar);  // until the next landing
    // Forced off so that the next call is a change from airborne to grounded, whatever state the
    // restart left behind.
    handler->grounded = false;
    handler->stepGrounded(true, true);
    EXPECT_FALSE(menu->scoring.restartingCar);
}

// A flight scores only if it lasts long enough and was not caused by a bump, a blast or cut by a
// reset. Only the first row passes, with 20 m as best jump and 0.02 km in the total.
TEST_F(TriggersTest, OnlyTheBikesOwnFlightScoresAJump) {
    struct Case {
        const char* name;
        float airTime;
        bool bumpBefore;  // a contact with a car or wall just before the take-off
        bool thrown;      // an explosion threw the bike
        bool reset;       // reset in mid-air
        bool scores;
    };
    const Case cases[] = {
        {"a real flight", 1.0f, false, false, false, true},
        {"a hop (kerb, ramp face)", 0.3f, false, false, false, false},
        {"a bounce off a car", 1.0f, true, false, false, false},
        {"thrown by TNT", 1.0f, false, true, false, false},
        {"reset in mid-air", 1.0f, false, false, true, false},
    };
    Node* wall = Node::create("Wall");
    for (const Case& c : cases) {
        menu->totals.bestJump = 0;
        menu->totals.jumpKM = 0;
        moveCar({0, 0, 0});
        handler->stepGrounded(true, true);
        // The bike is still grounded here, so by the contact rule touched is not set. The bump
        // must spoil the jump all the same, because it comes just before the take-off.
        if (c.bumpBefore) handler->contactStarted(wall);
        handler->stepGrounded(false, false);
        if (c.thrown) handler->thrown = true;
        // The air time is split in two around a mid-air JumpStep, so that the jump is stepped
        // during the flight as well as at its end. A hop of 0.3 s becomes 0.15 s and 0.15 s.
        fly(c.airTime / 2);
        moveCar({0, 2, 10});
        menu->scoring.JumpStep();
        if (c.reset) menu->scoring.resetingCar = true;
        fly(c.airTime / 2);
        moveCar({0, 0, 20});
        menu->scoring.JumpStep();
        handler->stepGrounded(true, true);
        menu->scoring.JumpStep();
        EXPECT_FALSE(menu->scoring.jumpActivated) << c.name;
        EXPECT_FLOAT_EQ(menu->totals.bestJump, c.scores ? 20.0f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(menu->totals.jumpKM, c.scores ? 0.02f : 0.0f) << c.name;
        // Cleared by hand so that a reset cannot carry over into another row.
        menu->scoring.resetingCar = false;
    }
}

// The return to the restart point is a move of about 300 m made while a jump is active. Neither
// the jump score nor the ridden distance may take it in.
TEST_F(TriggersTest, RestartZoneReturnScoresNoJumpAndNoDistance) {
    Node* zone = volume("RestartZoneSea", "restartZone", {0, -50, 0});
    Node* point = Node::create("RestartPoint_0");
    point->transform().setPositionAndRotation({300, 0, 0}, Quat::euler(0, 90, 0));
    zone->addComponent<RestartCarPositions>()->restartPositions = {point};
    // Ridden 10 m, then off a ledge into the sea: a long fall.
    menu->totals.begin({0, 0, 0});
    moveCar({0, 0, 10});
    menu->totals.UpdateDriveKM();
    takeOffFrom({0, 0, 10});
    fly(1.0f);
    moveCar({0, -40, 30});
    menu->scoring.JumpStep();
    ASSERT_TRUE(menu->scoring.jumpActivated);  // it looked like a jump until the water
    body->setVelocity({0, -20, 15});
    handler->volumeEntered(zone);
    run(1.1f);
    // Back on the point at rest, facing its way, body and node together.
    EXPECT_NEAR(body->position().x, 300, 0.01f);
    EXPECT_NEAR(car->transform().position().x, 300, 0.01f);
    EXPECT_NEAR(body->position().y, 0.6f, 0.1f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 0.5f);
    EXPECT_LT(body->velocity().magnitude(), 1.5f);  // a tenth of a second of falling since
    handler->stepGrounded(true, true);
    menu->scoring.JumpStep();
    EXPECT_FALSE(menu->scoring.jumpActivated);
    EXPECT_EQ(menu->totals.bestJump, 0.0f);
    EXPECT_EQ(menu->totals.jumpKM, 0.0f);
    // The ride is 10 m and the fall from {0, 0, 10} to {0, -40, 30} is sqrt(1600 + 400), about
    // 44.7 m, so roughly 0.055 km is expected. Counting the move to the point would give more than
    // 0.3 km.
    menu->totals.UpdateDriveKM();
    // The 10 m ridden and the fall into the water, not the 300 m move.
    EXPECT_GT(menu->totals.driveKM, 0.05f);
    EXPECT_LT(menu->totals.driveKM, 0.07f);
}

}  // namespace mc
