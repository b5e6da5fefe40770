// Challenge-event rules on the drive controller's parts: checkpoints and laps with their marker
// colours, street-show points, the wrong-way sign, the purchases, paying once, speed cameras, the
// market's exchange, the toggle pause and the rewarded-video cool-down.
#include <vector>
#include "FreeroamFixture.h"
#include "freeroam/CheckpointRotator.h"
#include "freeroam/EventProperties.h"
#include "freeroam/MenuPause.h"
#include "freeroam/RewardedAdTimer.h"
#include "freeroam/ShopManager.h"
#include "freeroam/SpeedCameraKeeper.h"
#include "freeroam/TimerObject.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {
namespace {

// Events are assembled by hand: running() builds the event, its checkpoints, marker and timer and
// hooks them into the shared menu object. Calls on the menu's parts then play the event forward,
// one checkpoint, point box or purchase at a time. Outcomes are read back from Prefs as cash,
// diamonds and a level flag, whose key joins the type, "Level" and the number, as in
// TimeTrialLevel1. Since Prefs outlive a table row, loops clear them before the next one.
class EventCourseTest : public FreeroamTest {
protected:
    // A running event of `type` at level 0 with `count` checkpoints along +z, its marker on the
    // first one and (for timed kinds) a timer with time left.
    EventProperties* running(const char* type, int count, int lap = 0) {
        Node* marker = Node::create("Marker");
        Node* volume = Node::create("EventVolume", marker);
        auto* ep = volume->addComponent<EventProperties>();
        ep->eventType = type;
        ep->eventNo = "1";
        ep->lap = lap;
        ep->winCash = 1000;
        ep->requiredPointsToComplete = 600;
        menu->eventProperties = ep;
        // Both flags are put back because a table loop calls this repeatedly, and the row before
        // may have ended in a win.
        menu->events.eventRunning = true;
        menu->events.eventFinished = false;
        EventCourse& c = menu->course;
        // Points from an earlier row would otherwise count towards this event's target.
        c.smashPoints = c.tempSmashPoints = 0;
        c.checkpoints.clear();
        for (int i = 0; i < count; ++i) {
            Node* cp = Node::create("Checkpoint" + std::to_string(i));
            // Checkpoints stand 20 apart: the first is at z = 20, and with three of them the last
            // is at 60.
            cp->transform().setPosition({0, 0, 20.0f * (i + 1)});
            c.checkpoints.push_back(cp);
        }
        Node* m = Node::create("CheckpointCollider");
        auto* rot = m->addComponent<CheckpointRotator>();
        Node* sign = Node::create("Gate", m);
        sign->addComponent<MeshRenderer>();
        rot->mainSprite = sign;
        rot->setColor(EventCourse::kTimeTrialColor);
        c.checkpointCollider = m;
        c.cr = rot;
        // The index counts from zero, so the first checkpoint is the one to reach next.
        c.currentCheckpointNumber = 0;
        c.requiredPointsToComplete = ep->requiredPointsToComplete;
        Node* timer = Node::create("TimerObject");
        auto* t = timer->addComponent<TimerObject>();
        // Time must be left, because a last checkpoint reached with the timer at zero does not
        // win.
        t->time = 30;
        menu->events.timerClass = t;
        menu->events.timerObject = timer;
        return ep;
    }
    Color markerColor() { return menu->course.cr->color(); }
};

TEST_F(EventCourseTest, TwoLapTimeTrialWinsOnTheTenthPassAndTurnsRedOnTheLastStretch) {
    running("TimeTrial", 5, 2);
    for (int pass = 1; pass <= 10; ++pass) {
        // One call stands for driving through the marker once; it then moves on to the next
        // checkpoint.
        menu->course.MoveCheckpointCollider();
        // Maps the ten passes to 1..5 twice: pass 5 gives 5, pass 6 gives 1 and pass 9 gives 4.
        const int inLap = (pass - 1) % 5 + 1;  // 1..5
        // After the fourth pass the marker waits at the fifth and last checkpoint of the lap. The
        // fifth pass sends it back to the first, and the colour must change back too.
        if (inLap == 4) {
            EXPECT_EQ(markerColor(), EventCourse::kLastStretchColor) << pass;
        } else {
            EXPECT_EQ(markerColor(), EventCourse::kTimeTrialColor) << pass;
        }
        // The flag must stay 0 at pass 5, where just the first lap ends; two laps of five make the
        // win come at pass 10.
        EXPECT_EQ(Prefs::getInt("TimeTrialLevel1"), pass == 10 ? 1 : 0) << pass;
    }
    EXPECT_EQ(menu->course.currentLap, 2);
    EXPECT_EQ(Prefs::getInt("Cash"), 1000);
    // Pays once: a further win condition or a timer loss changes nothing.
    menu->events.FinishedEvent();
    menu->events.FailedEvent();
    EXPECT_EQ(Prefs::getInt("Cash"), 1000);
    EXPECT_EQ(Prefs::getInt("TotalWin"), 1);
    EXPECT_FALSE(menu->events.timerClass->enabled());  // the timer stopped at the win
}

TEST_F(EventCourseTest, AnEventWithoutItsCourseIsCancelledAndTheStakeRefunded) {
    controllerNode->setActive(true);
    Engine::instance().runFrame(1.0f / 60.0f);
    Node* marker = Node::create("TimeTrial9");
    auto* ep = Node::create("EventVolume", marker)->addComponent<EventProperties>();
    ep->eventType = "TimeTrial";
    ep->eventNo = "9";  // no course exists for it
    ep->loseCash = 500;
    menu->eventProperties = ep;
    Prefs::setInt("Cash", 300);
    menu->events.StartEvent();
    // The stake leaves at the start, 300 - 500 = -200, and the event is counted as a loss in
    // advance.
    EXPECT_EQ(Prefs::getInt("Cash"), -200);  // taken without a balance check
    EXPECT_EQ(Prefs::getInt("TotalLose"), 1);
    // The cancellation need not come at once; it has 1.5 s here. It returns the stake, -200 + 500
    // = 300, and takes back the counted loss.
    for (int i = 0; i < 90; ++i) Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_EQ(Prefs::getInt("Cash"), 300);
    EXPECT_EQ(Prefs::getInt("TotalLose"), 0);
    EXPECT_FALSE(menu->events.eventRunning);
}

TEST_F(EventCourseTest, TheLastCheckpointAfterTheTimerRanOutDoesNothing) {
    running("TimeTrial", 2);
    // The event is still marked as running, so it is the empty timer alone that must prevent the
    // win.
    menu->events.timerClass->time = 0;
    menu->course.MoveCheckpointCollider();
    menu->course.MoveCheckpointCollider();
    EXPECT_EQ(Prefs::getInt("TimeTrialLevel1"), 0);
}

TEST_F(EventCourseTest, StreetShowPointsReachTheTargetOnce) {
    struct Case {
        std::vector<int> hits;  // +1 point box, -1 anti box
        bool won;
    };
    // With 300 points a box, the target of 600 is two boxes net. In {-1, 1, 1} the sum runs -300,
    // 0, 300, so a total below zero is kept; stopping at zero would turn this row into a win.
    const Case cases[] = {{{1, 1}, true}, {{1, -1, 1}, false}, {{1, -1, 1, 1}, true}, {{-1, 1, 1}, false}};
    for (const Case& c : cases) {
        // Removes the flag and the cash won in the row before, so each row is judged from zero.
        Prefs::deleteAll();
        running("StreetShow", 1);
        for (int h : c.hits) {
            if (h > 0) menu->course.StreetShowPointUp(300);
            else menu->course.StreetShowPointDown(300);
        }
        EXPECT_EQ(Prefs::getInt("StreetShowLevel1"), c.won ? 1 : 0);
        EXPECT_EQ(Prefs::getInt("Cash"), c.won ? 1000 : 0);
    }
}

TEST_F(EventCourseTest, DriftCheckpointCourseWithTooFewPointsIsLostAtTheLastCheckpoint) {
    EventProperties* ep = running("DriftExtreme", 2);
    ep->driftCheckpointMode = true;
    // One point short of the 600 required, so reaching both checkpoints is not enough.
    menu->scoring.currentDriftPoints = 599;
    menu->course.MoveCheckpointCollider();
    menu->course.MoveCheckpointCollider();
    EXPECT_EQ(Prefs::getInt("DriftExtremeLevel1"), 0);
    // A loss leaves this flag unset.
    EXPECT_FALSE(menu->events.eventFinished);
}

TEST_F(EventCourseTest, WrongWayAfterTwelveMetresAwayUntilCloserThanEver) {
    running("DriftExtreme", 3);
    Engine::instance().addService(std::make_unique<PhysicsService>());
    Node* car = Node::create("Car");
    TheManager::carObject = car;
    Node* sign = Node::create("wrongWayParent");
    sign->setActive(false);
    EventCourse& c = menu->course;
    c.wrongWayParent = sign;
    c.checkpointCollider->transform().setPosition({0, 0, 20});
    c.activateWrongWay = true;
    // Starting from a very large distance makes the first measurement, 20 m at z = 0, the closest
    // so far.
    c.closestDistance = EventCourse::kFarAway;
    // Every move is followed by one rule step. The steps build on each other, so the order of the
    // positions is part of the test.
    auto at = [&](float z) {
        car->transform().setPosition({0, 0, z});
        c.WrongWayStep();
    };
    at(0);   // 20 m from the marker: closest yet
    at(-5);  // moving away: tracking starts here
    // The twelve metres count from where tracking began, 25 m from the marker. Here the distance
    // is 36, a gain of 11; at -18 it is 38, a gain of 13. Counted from the closest point, 20 m,
    // the sign would already show here.
    at(-16);
    EXPECT_FALSE(sign->activeSelf());  // 11 m
    at(-18);
    EXPECT_TRUE(sign->activeSelf());  // 13 m
    // 21 m from the marker is nearer than before but still more than the closest 20 m, so the sign
    // stays. At z = 1 the distance is 19, which beats it and hides the sign.
    at(-1);
    EXPECT_TRUE(sign->activeSelf());  // closer, but not closer than ever
    at(1);
    EXPECT_FALSE(sign->activeSelf());
}

TEST_F(EventCourseTest, ExtraTimeFollowsTheLeagueAndNeedsARunningTimerAndADiamond) {
    running("TimeTrial", 3);
    // At this level the purchase adds 20 seconds, 30 + 20 = 50, for one diamond.
    menu->eventLevelNoZero = 4;
    Prefs::setInt("Diamond", 2);
    menu->course.ExtraTime();
    EXPECT_FLOAT_EQ(menu->events.timerClass->time, 50);
    EXPECT_EQ(Prefs::getInt("Diamond"), 1);
    menu->events.timerObject->setActive(false);  // no running timer: nothing, nothing charged
    menu->course.ExtraTime();
    EXPECT_EQ(Prefs::getInt("Diamond"), 1);
    menu->events.timerObject->setActive(true);
    // The timer runs again but nothing can be paid: the panel opens instead and the time stays at
    // 50.
    Prefs::setInt("Diamond", 0);
    Node* panel = Node::create("AddCoinPanel");
    panel->setActive(false);
    menu->course.AddCoinPanel = panel;
    menu->course.ExtraTime();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(menu->events.timerClass->time, 50);
}

TEST_F(EventCourseTest, SpeedCameraCapturesFromTheLoweredSpeedAndWarnsFromThirty) {
    struct Case {
        float speed;
        bool captured, tooSlow;
    };
    // The required speed of 120 is lowered by 10, so 110 is just enough. 109 and 30 are the two
    // ends of the range that gets the warning, and 29 is too slow even for that.
    const Case cases[] = {{110, true, false}, {109, false, true}, {30, false, true}, {29, false, false}};
    for (const Case& c : cases) {
        Prefs::deleteAll();
        // Written before the camera is activated, because the keeper applies the stored lowering
        // step when it is created.
        Prefs::setInt(SpeedCameraKeeper::loweringKey("1"), 1);
        Node* cam = Node::create("SpeedCamera1");
        // Kept inactive while its fields are filled in; otherwise the keeper's creation step would
        // run before requiredSpeed is set.
        cam->setActive(false);
        auto* ep = cam->addComponent<EventProperties>();
        ep->eventType = "SpeedCamera";
        ep->eventNo = "1";
        ep->winCash = 1000;
        ep->cashReward = 1000;
        auto* keeper = cam->addComponent<SpeedCameraKeeper>();
        keeper->requiredSpeed = 120;
        cam->setActive(true);  // created: one lowering step takes 10 off
        Node* car = Node::create("Car");
        auto* vc = car->addComponent<VehicleController>();
        vc->speed = c.speed;
        menu->drvController = vc;
        menu->eventProperties = ep;
        // Copied after the activation, so the menu receives the lowered 110 and not 120.
        menu->requiredSpeed = keeper->requiredSpeed;
        Node* slow = Node::create("tooSlowParent");
        slow->setActive(false);
        menu->speedCameras.tooSlowParent = slow;
        menu->speedCameras.SpeedCamera();
        EXPECT_EQ(Prefs::getInt("Cash"), c.captured ? 1000 : 0) << c.speed;
        EXPECT_EQ(Prefs::getInt("SpeedCameraLevel1"), c.captured ? 1 : 0) << c.speed;
        EXPECT_EQ(slow->activeSelf(), c.tooSlow) << c.speed;
        EXPECT_FLOAT_EQ(Time::timeScale(), c.captured ? 0.0f : 1.0f) << c.speed;
        // A capture leaves time stopped, and the time scale is shared; without this the next row
        // would start at 0.
        Time::setTimeScale(1);
    }
}

TEST_F(EventCourseTest, MarketConfirmReadsTheDiamondsAgain) {
    Node* panel = Node::create("marketPanel");
    // The test assigns no fields on the shop, so it has to find these children by their names;
    // they are in place before the component is added.
    Node* ask = Node::create("confirmationParent", panel);
    ask->setActive(false);
    Node::create("notEnoughDiamondParent", panel)->setActive(false);
    auto* shop = panel->addComponent<ShopManager>();
    Prefs::setInt("Diamond", 10);
    shop->AskOffer(10, 5000);
    EXPECT_TRUE(ask->activeSelf());
    Prefs::setInt("Diamond", 4);  // spent elsewhere while the question was open
    // Ten diamonds covered the offer when it was asked, but the balance now is 4. The exchange is
    // refused as a whole: no diamonds are taken and no cash is paid.
    shop->Confirm();
    EXPECT_EQ(Prefs::getInt("Diamond"), 4);
    EXPECT_EQ(Prefs::getInt("Cash"), 0);
    EXPECT_TRUE(shop->notEnoughDiamondParent->activeSelf());
    Prefs::setInt("Diamond", 10);
    shop->CloseNotEnoughDiamonds();
    // Opens the question again for the same offer, which the shop has kept: 10 diamonds for 5000
    // cash.
    shop->AskConfirmation();
    shop->Confirm();
    EXPECT_EQ(Prefs::getInt("Diamond"), 0);
    EXPECT_EQ(Prefs::getInt("Cash"), 5000);
    shop->Confirm();  // no question open: nothing
    EXPECT_EQ(Prefs::getInt("Cash"), 5000);
}

TEST_F(EventCourseTest, TogglePauseKeepsTheFirstTimeScaleAndRestoresItWhenTheSceneEnds) {
    Node* n = Node::create("PauseToggle");
    n->addComponent<Toggle>();
    auto* pause = n->addComponent<MenuPause>();
    Time::setTimeScale(0.5f);
    pause->OnMenuStatusChange(true);
    // The scale is already 0 at this second call. Storing it would lose the 0.5, and the later
    // restore would leave the game frozen.
    pause->OnMenuStatusChange(true);
    EXPECT_FLOAT_EQ(pause->timeScaleRef, 0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    destroy(n);
    // The menu was not closed first, so the component's own removal has to put the time scale
    // back.
    Engine::instance().runFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(EventCourseTest, ASecondRewardedTimerDoesNotResetARunningCoolDown) {
    // The counter is static and may hold timers from earlier tests, so it is zeroed to make the
    // final 2 exact.
    RewardedAdTimer::opened = 0;
    Node::create("First")->addComponent<RewardedAdTimer>();
    RewardedAdTimer::startCoolDown();
    Node::create("Second")->addComponent<RewardedAdTimer>();
    // Starting the cool-down brings the shared value below 1. The second timer's creation must not
    // set it back to full, which would end the wait early.
    EXPECT_LT(RewardedAdTimer::value, 1.0f);
    EXPECT_EQ(RewardedAdTimer::opened, 2);
}

}  // namespace
}  // namespace mc
