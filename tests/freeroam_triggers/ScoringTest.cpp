// Drift, jump and cash-bonus scoring and the drive record.
#include "TriggersFixture.h"
#include "platform/store/Prefs.h"

namespace mc {

TEST_F(TriggersTest, BestJumpIsReplacedOnlyByALongerJump) {
    struct Case {
        float best;
        float jump;
        float stored;
    };
    const Case cases[] = {{10, 5, 10}, {10, 12.5f, 12.5f}, {0, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        Prefs::deleteKey("010BestJump");
        if (c.best > 0) Prefs::setFloat("010BestJump", c.best);
        menu->bestJump = c.best;
        menu->jumpScore = c.jump;
        menu->FinishedJumpScore();
        EXPECT_FLOAT_EQ(menu->bestJump, c.stored);
        EXPECT_FLOAT_EQ(Prefs::getFloat("010BestJump"), c.stored);
        EXPECT_EQ(Prefs::hasKey("010BestJump"), c.stored > 0);
        EXPECT_EQ(menu->jumpScore, 0.0f);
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
    const Case cases[] = {
        {"drift", 120, 180, false, 60},
        {"jump", 0, 25.5f, false, 76},  // 76.5 to the even neighbour
        {"drift", 120, 50, true, 50},   // a crash wipes the score: the bonus counts from there
    };
    for (const Case& c : cases) {
        Prefs::setInt("Cash", 1000);
        menu->scoreType = c.type;
        menu->scoreToShow = menu->scoreType == "drift" ? c.atEntry : 0;
        menu->CashBonusAreaEnter();
        if (c.collided) {
            menu->CollidedCar();
            EXPECT_EQ(menu->scoreToShow, 0.0f);
        }
        if (menu->scoreType == "drift")
            menu->scoreToShow = c.atEnd;
        else
            menu->jumpScore = c.atEnd;
        menu->CashBonusStep();
        if (menu->scoreType == "drift")
            menu->FinishedScore();
        else
            menu->FinishedJumpScore();
        EXPECT_FALSE(menu->cashBonusActive);
        EXPECT_EQ(Prefs::getInt("Cash"), 1000) << "paid one second later";
        run(1.1f);
        EXPECT_EQ(Prefs::getInt("Cash"), 1000 + c.paid) << c.type << " " << c.atEnd;
        EXPECT_EQ(menu->bonusCashTemp, 0);
    }
}

TEST_F(TriggersTest, CollisionInsideABonusAreaNeverLowersTheCash) {
    Prefs::setInt("Cash", 500);
    menu->scoreType = "drift";
    menu->scoreToShow = 300;
    menu->CashBonusAreaEnter();
    menu->CollidedCar();
    menu->CashBonusStep();
    menu->CashBonusAreaExit();
    run(1.1f);
    EXPECT_EQ(Prefs::getInt("Cash"), 500);
}

TEST_F(TriggersTest, ContactWithATrafficCarWhileDriftingWipesTheDrift) {
    Node* traffic = Node::create("TrafficCar_0");
    traffic->setTag("trafficCar");
    menu->scoreToShow = 80;
    handler->contactStarted(traffic);
    EXPECT_EQ(menu->scoreToShow, 80.0f) << "no drift: nothing to wipe";
    menu->driftActivated = true;
    handler->contactStarted(traffic);
    EXPECT_EQ(menu->scoreToShow, 0.0f);
    EXPECT_TRUE(menu->collidedDrifting);
    EXPECT_TRUE(menu->driftActivated);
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
        menu->totalDriftScore = c.score;
        menu->SaveGame();
        EXPECT_EQ(Prefs::getInt("Map1BestScore"), c.after);
        EXPECT_EQ(Prefs::getInt("Car010BestScore"), c.after);
    }
}

TEST_F(TriggersTest, SaveGameAddsOnlyWhatThisVisitHasNotAddedYet) {
    Prefs::setInt("Cash", 1000);
    Prefs::setFloat("Map1TotalDrift", 2);
    Prefs::setFloat("Car010TotalDrift", 3);
    Prefs::setFloat("010CurrentCarPointMultiplier", 1);
    menu->driftKM = 1.5f;
    menu->totalCollectedCash = 100;
    menu->SaveGame();
    menu->SaveGame();
    EXPECT_EQ(Prefs::getInt("Cash"), 1100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Map1TotalDrift"), 3.5f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Car010TotalDrift"), 4.5f);
    const int points = Prefs::getInt("LevelPoint");
    menu->driftKM = 2.0f;
    menu->SaveGame();
    EXPECT_FLOAT_EQ(Prefs::getFloat("Map1TotalDrift"), 4.0f);
    EXPECT_EQ(Prefs::getInt("Cash"), 1100);
    EXPECT_EQ(Prefs::getInt("LevelPoint"), points);
}

TEST_F(TriggersTest, DriftEndsOneSecondAfterTheLastDriftingFrame) {
    moveCar({0, 0, 0});
    vehicle->driftingNow = true;
    menu->DriftStep();
    moveCar({0, 0, 10});
    menu->DriftStep();
    EXPECT_TRUE(menu->driftActivated);
    EXPECT_FLOAT_EQ(menu->scoreToShow, 10.0f);
    vehicle->driftingNow = false;
    menu->DriftStep();  // schedules the end check
    run(0.5f);
    vehicle->driftingNow = true;  // drifting again when the check fires: the drift goes on
    run(0.6f);
    EXPECT_TRUE(menu->driftActivated);
    vehicle->driftingNow = false;
    run(1.2f);
    EXPECT_FALSE(menu->driftActivated);
    EXPECT_EQ(menu->scoreToShow, 0.0f);
}

}  // namespace mc
