// Drift, jump and cash-bonus scoring and the drive record.
#include <cmath>
#include "TriggersFixture.h"
#include "platform/store/Prefs.h"

namespace mc {

// These tests put scores straight into menu->scoring and menu->totals, call the step and finish
// methods by hand, and then compare the fields with what reached Prefs. The keys carry the car id
// 010 and map id 1 that the fixture selects. Effects that are due later, such as the bonus payment
// and the end of a drift, happen only while run() or frame() advances the engine. Order therefore
// matters: set the score, step, finish, then let time pass.
TEST_F(TriggersTest, BestJumpIsReplacedOnlyByALongerJump) {
    struct Case {
        float best;
        float jump;
        float stored;
    };
    const Case cases[] = {{10, 5, 10}, {10, 12.5f, 12.5f}, {0, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        // The store is shared by all cases, so the 12.5 written by the second case would otherwise
        // still be there when the third starts from no record.
        Prefs::deleteKey("010BestJump");
        if (c.best > 0) Prefs::setFloat("010BestJump", c.best);
        menu->totals.bestJump = c.best;
        menu->scoring.jumpScore = c.jump;
        menu->scoring.FinishedJumpScore();
        EXPECT_FLOAT_EQ(menu->totals.bestJump, c.stored);
        EXPECT_FLOAT_EQ(Prefs::getFloat("010BestJump"), c.stored);
        EXPECT_EQ(Prefs::hasKey("010BestJump"), c.stored > 0);
        // The jump score is cleared whether or not it became the record, so the next jump starts
        // from zero.
        EXPECT_EQ(menu->scoring.jumpScore, 0.0f);
    }
}

TEST_F(TriggersTest, CashBonusPaysWhatTheScoreGainedInsideOneSecondLater) {
    struct Case {
        const char* type;
        float atEntry;
        float atEnd;
        bool collided;
        int paid;
    };
    // A drift pays the points gained since entry, 180 - 120 = 60. A jump pays three times its
    // score, 25.5 * 3 = 76.5. Exact halves go to the even integer, so 60.5 gives 60 but 61.5 gives
    // 62.
    const Case cases[] = {
        {"drift", 120, 180, false, 60},
        {"jump", 0, 25.5f, false, 76},      // 76.5 to the even neighbour
        {"jump", 0, 25.7f, false, 77},      // 77.1
        {"drift", 100, 160.5f, false, 60},  // 60.5 to the even neighbour
        {"drift", 100, 161.5f, false, 62},  // 61.5 to the even neighbour
        {"drift", 100, 160.7f, false, 61},  // a fraction above .5 rounds up
        {"drift", 120, 50, true, 50},       // a crash wipes the score: the bonus counts from there
    };
    for (const Case& c : cases) {
        // Each case starts from the same balance, so the final amount minus 1000 is the payment of
        // that case alone.
        Prefs::setInt("Cash", 1000);
        menu->scoring.scoreType = c.type;
        menu->scoring.scoreToShow = menu->scoring.scoreType == "drift" ? c.atEntry : 0;
        menu->scoring.CashBonusAreaEnter();
        if (c.collided) {
            // The crash moves the counting base from 120 to 0. Ending at 50 then pays 50, where
            // the old base would give -70.
            menu->scoring.CollidedCar();
            EXPECT_EQ(menu->scoring.scoreToShow, 0.0f);
        }
        if (menu->scoring.scoreType == "drift")
            menu->scoring.scoreToShow = c.atEnd;
        else
            menu->scoring.jumpScore = c.atEnd;
        // The step has to run while the end score is still in place, because finishing a jump sets
        // jumpScore back to 0.
        menu->scoring.CashBonusStep();
        if (menu->scoring.scoreType == "drift")
            menu->scoring.FinishedScore();
        else
            menu->scoring.FinishedJumpScore();
        EXPECT_FALSE(menu->scoring.cashBonusActive);
        EXPECT_EQ(Prefs::getInt("Cash"), 1000) << "paid one second later";
        // Slightly more than the one-second delay, so rounding to whole frames cannot leave the
        // payment pending.
        run(1.1f);
        EXPECT_EQ(Prefs::getInt("Cash"), 1000 + c.paid) << c.type << " " << c.atEnd;
        EXPECT_EQ(menu->scoring.bonusCashTemp, 0);
    }
}

TEST_F(TriggersTest, CollisionInsideABonusAreaNeverLowersTheCash) {
    Prefs::setInt("Cash", 500);
    menu->scoring.scoreType = "drift";
    menu->scoring.scoreToShow = 300;
    menu->scoring.CashBonusAreaEnter();
    // The score drops from 300 to 0 inside the area. A plain difference would be -300 and leave
    // 200 of the 500.
    menu->scoring.CollidedCar();
    menu->scoring.CashBonusStep();
    menu->scoring.CashBonusAreaExit();
    run(1.1f);
    EXPECT_EQ(Prefs::getInt("Cash"), 500);
}

TEST_F(TriggersTest, ContactWithATrafficCarWhileDriftingWipesTheDrift) {
    Node* traffic = Node::create("TrafficCar_0");
    traffic->setTag("trafficCar");
    menu->scoring.scoreToShow = 80;
    handler->contactStarted(traffic);
    EXPECT_EQ(menu->scoring.scoreToShow, 80.0f) << "no drift: nothing to wipe";
    menu->scoring.driftActivated = true;
    handler->contactStarted(traffic);
    EXPECT_EQ(menu->scoring.scoreToShow, 0.0f);
    EXPECT_TRUE(menu->scoring.collidedDrifting);
    // Only the score is lost; the drift itself goes on and can collect points again.
    EXPECT_TRUE(menu->scoring.driftActivated);
}

TEST_F(TriggersTest, BestScoresAreNotReplacedByLowerScores) {
    struct Case {
        int stored;
        int score;
        int after;
    };
    const Case cases[] = {{500, 300, 500}, {500, 700, 700}, {0, 0, 0}};
    for (const Case& c : cases) {
        Prefs::setInt("Map1BestScore", c.stored);
        Prefs::setInt("Car010BestScore", c.stored);
        menu->scoring.totalDriftScore = c.score;
        menu->totals.SaveGame();
        EXPECT_EQ(Prefs::getInt("Map1BestScore"), c.after);
        EXPECT_EQ(Prefs::getInt("Car010BestScore"), c.after);
    }
}

TEST_F(TriggersTest, SaveGameAddsOnlyWhatThisVisitHasNotAddedYet) {
    Prefs::setInt("Cash", 1000);
    Prefs::setFloat("Map1TotalDrift", 2);
    Prefs::setFloat("Car010TotalDrift", 3);
    Prefs::setFloat("010CurrentCarPointMultiplier", 1);
    menu->totals.driftKM = 1.5f;
    menu->scoring.totalCollectedCash = 100;
    menu->totals.SaveGame();
    // The second save has nothing new to add: cash stays at 1000 + 100, and the map total at 2 +
    // 1.5 = 3.5.
    menu->totals.SaveGame();
    EXPECT_EQ(Prefs::getInt("Cash"), 1100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Map1TotalDrift"), 3.5f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Car010TotalDrift"), 4.5f);
    const int points = Prefs::getInt("LevelPoint");
    // driftKM is the running total of the visit, so going from 1.5 to 2.0 adds just 0.5 to the
    // stored 3.5.
    menu->totals.driftKM = 2.0f;
    menu->totals.SaveGame();
    EXPECT_FLOAT_EQ(Prefs::getFloat("Map1TotalDrift"), 4.0f);
    EXPECT_EQ(Prefs::getInt("Cash"), 1100);
    EXPECT_EQ(Prefs::getInt("LevelPoint"), points);
}

TEST_F(TriggersTest, DriftEndsOneSecondAfterTheLastDriftingFrame) {
    moveCar({0, 0, 0});
    vehicle->driftingNow = true;
    menu->scoring.DriftStep();
    moveCar({0, 0, 10});
    menu->scoring.DriftStep();
    EXPECT_TRUE(menu->scoring.driftActivated);
    EXPECT_FLOAT_EQ(menu->scoring.scoreToShow, 10.0f);
    vehicle->driftingNow = false;
    menu->scoring.DriftStep();  // schedules the end check
    run(0.5f);
    // The check comes due one second after it was scheduled, which falls inside the next 0.6 s.
    vehicle->driftingNow = true;  // drifting again when the check fires: the drift goes on
    run(0.6f);
    EXPECT_TRUE(menu->scoring.driftActivated);
    vehicle->driftingNow = false;
    run(1.2f);
    EXPECT_FALSE(menu->scoring.driftActivated);
    EXPECT_EQ(menu->scoring.scoreToShow, 0.0f);
}

TEST_F(TriggersTest, DriftOverACurveWithAGripGapScoresAsOneDrift) {
    // Along a quarter circle of 50 m radius, sampled every frame: drifting for 2 s, gripping for
    // 0.5 s, drifting for 1.5 s more, then gripping until the drift ends.
    auto at = [](float t) {  // position after t seconds at 0.4 rad/s
        const float a = 0.4f * t;
        return Vec3{50 - 50 * std::cos(a), 0, 50 * std::sin(a)};
    };
    // Gravity would pull the car off the flat arc during a frame and lengthen the measured
    // distance.
    body->setUseGravity(false);
    float expected = 0, t = 0;
    Vec3 lastDrift = at(0);
    auto ride = [&](float seconds, bool drifting) {
        // t is shared by all rides, so each continues where the last one stopped. The small margin
        // keeps accumulated float error from adding a frame.
        for (float end = t + seconds; t < end - 1e-4f; t += Time::kFixedDeltaTime) {
            moveCar(at(t));
            vehicle->driftingNow = drifting;
            if (drifting) {
                expected += distance(lastDrift, at(t));
                lastDrift = at(t);
            }
            frame();  // the drive controller's update runs the drift step
        }
    };
    // 3.5 s of drifting at 20 m/s makes 70 m. The half-second gap spans 0.2 rad, a chord of 2 * 50
    // * sin(0.1), about 9.98 m, and is shorter than the one-second end delay.
    ride(2.0f, true);
    ride(0.5f, false);
    ride(1.5f, true);
    EXPECT_TRUE(menu->scoring.driftActivated);
    ride(1.2f, false);
    EXPECT_FALSE(menu->scoring.driftActivated);
    EXPECT_NEAR(menu->totals.driftKM * 1000, expected, 0.01f);
    // About four seconds at 20 m/s: the gap counts as the chord across it.
    EXPECT_NEAR(expected, 80.0f, 0.6f);
}

}  // namespace mc
