// MenuScoring: drift, jump and cash-bonus scoring, the score pop-up and the collision that wipes
// a drift.
#include "freeroam/MenuScoring.h"
#include <algorithm>
#include "freeroam/CarCollision.h"
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Null when there is no collision handler or it is of another type; JumpStep then does nothing.
CarCollision* handler() { return dynamic_cast<CarCollision*>(TheManager::carCollision.get()); }
}  // namespace

void MenuScoring::visitHandles(HandleVisitor& v) {
    v.all(scorePopupParent, cashBonusParent, bonusCashPivot, doubleDriftParent);
}

// ---- per-frame steps -------------------------------------------------------------------------

void MenuScoring::JumpStep() {
    CarCollision* cc = handler();
    VehicleController* vc = car();
    if (!cc || !vc) return;
    // A reset or a restart zone ends the flight without a score (a fall into the sea is no jump).
    if (jumpActivated && (resetingCar || restartingCar)) {
        jumpActivated = false;
        jumpScore = 0;
    }
    if (cc->jumping() && !cc->touched && !resetingCar && !driftActivated && !restartingCar) {
        // Straight-line distance from the take-off point, replaced on each step rather than
        // summed, so on landing it holds the last value from the air.
        jumpScore = distance(jumpedPoint, vc->transform().position());
        jumpActivated = true;
        scoreType = "jump";
    }
    if (jumpActivated && !driftActivated && cc->grounded) {
        FinishedJumpScore();
        jumpActivated = false;
    }
}

void MenuScoring::DriftStep() {
    VehicleController* vc = car();
    if (!vc) return;
    const Vec3 pos = vc->transform().position();
    if (vc->driftingNow && !jumpActivated) {
        // The first step of a drift starts measuring here and adds 0, not the gap since the
        // previous drift.
        if (!driftActivated) {
            prevDriftPoint = pos;
            driftActivated = true;
            scoreType = "drift";
        }
        // A step of 0.5 at a multiplier of 2 adds 1 to the score.
        scoreToShow += distance(prevDriftPoint, pos) * driftMultiplier;
        prevDriftPoint = pos;
    }
    if (!vc->driftingNow && driftActivated) {
        // Each check looks only at the moment it fires: a drift resumed by then goes on.
        Handle<MenuController> self = &owner();
        owner().invoke(
            [self] {
                // A handle is captured because the controller may be gone a second later. Several
                // checks can be queued, one per step without drifting; the first to close the
                // drift clears driftActivated, and the others return at once.
                if (MenuController* mc = self.get()) mc->scoring.driftEndCheck();
            },
            1.0f);
    }
}

void MenuScoring::CashBonusStep() {
    if (!cashBonusActive) return;
    Node* parent = cashBonusParent.get();
    if (parent && !parent->activeSelf()) {
        if (Node* pivot = bonusCashPivot.get()) {
            // A payout's tweens may have left the pivot faded and moved. They are cancelled first,
            // or they would overwrite the values set here.
            Tween::cancel(pivot, TweenChannel::Alpha);
            Tween::cancel(pivot, TweenChannel::Position);
            Tween::writeChannel(pivot, TweenChannel::Alpha, {1, 0, 0, 0}, false);
            pivot->transform().setLocalPosition({0, 0, 0});
        }
        parent->setActive(true);
    }
    // Refreshed on each step, so that closing the bonus finds a current amount.
    CashBonusArea();
}

void MenuScoring::driftEndCheck() {
    VehicleController* vc = car();
    if (!driftActivated || (vc && vc->driftingNow)) return;
    FinishedScore();
    driftActivated = false;
    if (!TheManager::driftExtremeMode) {
        TheManager::driftMode = false;
        owner().controls.reapplyWheelFriction();
    }
}

// ---- closing scores --------------------------------------------------------------------------

void MenuScoring::closeBonus() {
    if (!cashBonusActive) return;
    // Cleared at once so that leaving the area and finishing the score, which both close the
    // bonus, start a single payout.
    cashBonusActive = false;
    payoutPending_ = true;
    owner().startCoroutine(bonusPayout());
}

// Pay-out of a closed bonus: the amount is read when it is paid, one second after closing.
Coroutine MenuScoring::bonusPayout() {
    TheManager::PositionTweener(bonusCashPivot.get());
    TheManager::AlphaTweener(bonusCashPivot.get());
    co_await seconds(1.0f);
    show(cashBonusParent, false);
    payBonus();
}

void MenuScoring::payBonus() {
    payoutPending_ = false;
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"), bonusCashTemp));
    // Cleared so that a payout still waiting after payPendingBonus does not pay the same amount
    // again.
    bonusCashTemp = 0;
}

// Settles the bonus without the one-second wait; one that is still open is first brought up to
// date.
void MenuScoring::payPendingBonus() {
    if (cashBonusActive) {
        CashBonusArea();
        cashBonusActive = false;
        payoutPending_ = true;
    }
    if (payoutPending_) payBonus();
}

void MenuScoring::FinishedScore() {
    // Has to come before the score is zeroed: a bonus left open would be worked out again from 0
    // and lose its amount.
    closeBonus();
    if (scoreType == "drift") {
        // The score is counted as metres, so 250 adds 0.25.
        owner().totals.driftKM += scoreToShow / 1000.0f;
        if (driftEventMode) {
            currentDriftPoints += scoreToShow;
            owner().node()->call("SetDriftExtremeDashboard");
        }
    }
    scoreToShow = 0;
}

void MenuScoring::FinishedJumpScore() {
    MenuTotals& totals = owner().totals;
    if (jumpScore > totals.bestJump) {
        totals.bestJump = jumpScore;
        Prefs::setFloat(TheManager::currentCarID + "BestJump", totals.bestJump);
    }
    closeBonus();
    totals.jumpKM += jumpScore / 1000.0f;
    jumpScore = 0;
}

// ---- cash bonus ------------------------------------------------------------------------------

void MenuScoring::CashBonusAreaEnter() {
    cashBonusActive = true;
    bonusStartedScore = scoreToShow;
}

void MenuScoring::CashBonusAreaExit() { closeBonus(); }

// Entered at a score of 200 and now at 350, a drift is worth 150; a jump of 12.4 is worth 37, from
// 37.2. Any other score type keeps the previous amount.
void MenuScoring::CashBonusArea() {
    if (scoreType == "drift")
        bonusCashTemp = roundToInt(scoreToShow - bonusStartedScore);
    else if (scoreType == "jump")
        bonusCashTemp = roundToInt(jumpScore * 3.0f);
    // A bonus pays, it never takes cash away.
    bonusCashTemp = std::max(bonusCashTemp, 0);
}

// ---- collisions and the pop-up ---------------------------------------------------------------

void MenuScoring::CollidedCar() {
    MenuPickups& p = owner().pickups;
    p.playEffect(p.smallCrashClip, "Audios/SmallCrash", 0.5f);
    // A further hit restarts the wait, so the pop-up is hidden one second after the last one.
    owner().stopCoroutine(popupCo);
    popupCo = owner().startCoroutine(collisionWipe());
}

Coroutine MenuScoring::collisionWipe() {
    // Only the score is wiped; driftActivated stays set, so a drift in progress builds up again
    // from 0.
    scoreToShow = 0;
    collidedDrifting = true;
    // An open bonus counts from the wiped score, so the drift pays what it gains afterwards.
    if (cashBonusActive) bonusStartedScore = 0;
    co_await seconds(1.0f);
    collidedDrifting = false;
    show(scorePopupParent, false);
}

void MenuScoring::StartedScore() {
    Node* popup = scorePopupParent.get();
    if (!popup) return;
    // A fade still running would overwrite the full opacity written next.
    Tween::cancel(popup, TweenChannel::Alpha);
    Tween::writeChannel(popup, TweenChannel::Alpha, {1, 0, 0, 0}, false);
    popup->setActive(true);
    TheManager::ScaleTweener(popup);
    const float s = driftEventMode ? 1.2f : 1.0f;
    popup->transform().setLocalScale({s, s, s});
}

void MenuScoring::DisableScorePopup() { show(scorePopupParent, false); }

}  // namespace mc
