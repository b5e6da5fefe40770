// MenuController: drift, jump and cash-bonus scoring run from the per-frame update, the score
// pop-up, the collision that wipes a drift, and the drive record written when the drive ends.
#include <algorithm>
#include "freeroam/CarCollision.h"
#include "freeroam/MenuController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

void setShown(const Handle<Node>& h, bool shown) {
    if (Node* n = h.get()) n->setActive(shown);
}

// The cast gives null when the shared handler is missing or of another type, and JumpStep then
// does nothing.
CarCollision* handler() { return dynamic_cast<CarCollision*>(TheManager::carCollision.get()); }

VehicleController* carController(const MenuController& mc) {
    if (VehicleController* vc = mc.drvController.get()) return vc;
    return TheManager::drv_controller.get();
}

// Pay-out of a closed bonus: the amount is read when it is paid, one second after closing.
Coroutine bonusPayout(Handle<MenuController> self) {
    if (MenuController* mc = self.get()) {
        // The label moves and fades during the wait below; CashBonusStep undoes both before the
        // next bonus is shown.
        TheManager::PositionTweener(mc->bonusCashPivot.get());
        TheManager::AlphaTweener(mc->bonusCashPivot.get());
    }
    co_await seconds(1.0f);
    MenuController* mc = self.get();
    if (!mc) co_return;
    setShown(mc->cashBonusParent, false);
    // Callers clear cashBonusActive before starting the payout, so CashBonusStep no longer
    // rewrites the amount unless a new bonus opens within this second.
    Prefs::setInt("Cash", saturatingAdd(Prefs::getInt("Cash"), mc->bonusCashTemp));
    // Clearing the amount after it is paid keeps a later payout from adding it again.
    mc->bonusCashTemp = 0;
}

Coroutine collisionWipe(Handle<MenuController> self) {
    if (MenuController* mc = self.get()) {
        // If a bonus opened at 300 kept that start after the wipe, the drift would have to regain
        // 300 before it paid anything.
        mc->scoreToShow = 0;
        mc->collidedDrifting = true;
        // An open bonus counts from the wiped score, so the drift pays what it gains afterwards.
        if (mc->cashBonusActive) mc->bonusStartedScore = 0;
    }
    co_await seconds(1.0f);
    MenuController* mc = self.get();
    if (!mc) co_return;
    // The flag stays up for one second after the last collision, since CollidedCar replaces a wipe
    // that is still waiting.
    mc->collidedDrifting = false;
    setShown(mc->scorePopupParent, false);
}

}  // namespace

// ---- per-frame steps -------------------------------------------------------------------------

void MenuController::JumpStep() {
    // A jump is measured while the car is airborne and closed on the first grounded frame. It
    // begins only after the car has been grounded once, and not after a touch, during a drift or
    // while the car is being reset or restarted.
    CarCollision* cc = handler();
    VehicleController* vc = carController(*this);
    if (!cc || !vc) return;
    if (!cc->grounded && cc->firstTimeGrounded && !cc->touched && !resetingCar && !driftActivated &&
        !restartingCar) {
        // This is the straight distance from the take-off point, replaced on each airborne frame,
        // so the value from the last one becomes the result. It is not a sum of steps as in a
        // drift.
        jumpScore = distance(jumpedPoint, vc->transform().position());
        jumpActivated = true;
        scoreType = "jump";
    }
    // Jump and drift exclude each other: this test and the one in DriftStep each look at the
    // other's flag, so scoreType names one kind at a time.
    if (jumpActivated && !driftActivated && cc->grounded) {
        FinishedJumpScore();
        jumpActivated = false;
    }
}

void MenuController::DriftStep() {
    VehicleController* vc = carController(*this);
    if (!vc) return;
    const Vec3 pos = vc->transform().position();
    if (vc->driftingNow && !jumpActivated) {
        if (!driftActivated) {
            // Starting from the current position makes the first step zero; the old point could
            // lie anywhere on the map.
            prevDriftPoint = pos;
            driftActivated = true;
            scoreType = "drift";
        }
        // The score adds up the path driven, frame by frame: a step of 0.5 with a multiplier of 10
        // adds 5. A curve therefore counts at its full length.
        scoreToShow += distance(prevDriftPoint, pos) * driftMultiplier;
        prevDriftPoint = pos;
    }
    if (!vc->driftingNow && driftActivated) {
        // Each check looks only at the moment it fires: a drift resumed by then goes on.
        Handle<MenuController> self = this;
        // A check is queued on each frame in which the car has stopped sliding but the drift is
        // still open. The first one that finds it still out of the slide closes the drift. The
        // handle is captured instead of a raw pointer because the controller may be gone a second
        // later.
        invoke(
            [self] {
                if (MenuController* mc = self.get()) mc->driftEndCheck();
            },
            1.0f);
    }
}

void MenuController::CashBonusStep() {
    if (!cashBonusActive) return;
    Node* parent = cashBonusParent.get();
    // A hidden panel means this is the first frame of a new bonus, so the pivot is put back once
    // and not on every frame.
    if (parent && !parent->activeSelf()) {
        if (Node* pivot = bonusCashPivot.get()) {
            // The tweens of an earlier payout are cancelled before alpha and position are written,
            // or they would overwrite both on their next step.
            Tween::cancel(pivot, TweenChannel::Alpha);
            Tween::cancel(pivot, TweenChannel::Position);
            Tween::writeChannel(pivot, TweenChannel::Alpha, {1, 0, 0, 0}, false);
            pivot->transform().setLocalPosition({0, 0, 0});
        }
        parent->setActive(true);
    }
    CashBonusArea();
}

void MenuController::driftEndCheck() {
    VehicleController* car = carController(*this);
    // A missing car counts as not drifting, so an open drift is still closed.
    if (!driftActivated || (car && car->driftingNow)) return;
    FinishedScore();
    driftActivated = false;
    // Drift mode ends with the drift unless the extreme mode holds it on. The wheels learn of the
    // change only when the friction is applied again.
    if (!TheManager::driftExtremeMode) {
        TheManager::driftMode = false;
        reapplyWheelFriction();
    }
}

// ---- closing scores --------------------------------------------------------------------------

void MenuController::FinishedScore() {
    // The flag is cleared before the payout starts, so leaving the bonus area afterwards cannot
    // start a second one.
    if (cashBonusActive) {
        cashBonusActive = false;
        startCoroutine(bonusPayout(this));
    }
    if (scoreType == "drift") {
        // A score of 2500 adds 2.5 to the drift total.
        driftKM += scoreToShow / 1000.0f;
        if (driftEventMode) {
            currentDriftPoints += scoreToShow;
            node()->call("SetDriftExtremeDashboard");
        }
    }
    scoreToShow = 0;
}

void MenuController::FinishedJumpScore() {
    // The record is stored per car, and just when it is beaten; an equal jump writes nothing.
    if (jumpScore > bestJump) {
        bestJump = jumpScore;
        Prefs::setFloat(TheManager::currentCarID + "BestJump", bestJump);
    }
    if (cashBonusActive) {
        cashBonusActive = false;
        startCoroutine(bonusPayout(this));
    }
    // The bonus amount was already worked out by CashBonusArea from the jump score, so clearing
    // the score here does not change what is paid.
    jumpKM += jumpScore / 1000.0f;
    jumpScore = 0;
}

// ---- cash bonus ------------------------------------------------------------------------------

void MenuController::CashBonusAreaEnter() {
    cashBonusActive = true;
    // Points gained before the area do not count: entering at 120 and reaching 200 pays 80.
    bonusStartedScore = scoreToShow;
}

void MenuController::CashBonusAreaExit() {
    // A finished drift or jump may already have closed the bonus inside the area, in which case
    // leaving pays nothing more.
    if (!cashBonusActive) return;
    cashBonusActive = false;
    startCoroutine(bonusPayout(this));
}

// Recomputes the amount from the current score, so calling it repeatedly does not add up. A drift
// from 120 to 200 gives 80, and a jump of 20 gives 60. Any other score type keeps the earlier
// amount.
void MenuController::CashBonusArea() {
    if (scoreType == "drift")
        bonusCashTemp = roundToInt(scoreToShow - bonusStartedScore);
    else if (scoreType == "jump")
        bonusCashTemp = roundToInt(jumpScore * 3.0f);
    // A bonus pays, it never takes cash away.
    bonusCashTemp = std::max(bonusCashTemp, 0);
}

// ---- collisions and the pop-up ---------------------------------------------------------------

void MenuController::CollidedCar() {
    if (smallCrashClip)
        if (AudioSource* src = effectAudioSource.get()) src->playOneShot(smallCrashClip, 0.5f);
    // A second hit restarts the one-second wait; otherwise the first hit's coroutine would lower
    // the flag and hide the pop-up too early.
    stopCoroutine(popupCo);
    popupCo = startCoroutine(collisionWipe(this));
}

void MenuController::StartedScore() {
    Node* popup = scorePopupParent.get();
    if (!popup) return;
    // A fade still running would pull the alpha down again after it is set to full, so it is
    // cancelled first.
    Tween::cancel(popup, TweenChannel::Alpha);
    Tween::writeChannel(popup, TweenChannel::Alpha, {1, 0, 0, 0}, false);
    popup->setActive(true);
    TheManager::ScaleTweener(popup);
    const float s = driftEventMode ? 1.2f : 1.0f;
    popup->transform().setLocalScale({s, s, s});
}

void MenuController::DisableScorePopup() { setShown(scorePopupParent, false); }

// ---- drive record ----------------------------------------------------------------------------

void MenuController::SaveGame() {
    // Runs at every exit of the scene; it adds only what this visit has not added yet.
    const std::string map = TheManager::currentMapID, car = TheManager::currentCarID;
    // With 300 already saved and a total of 500, this adds 200, and a second call adds 0. The
    // difference is taken in 64 bits so that the subtraction itself cannot overflow.
    Prefs::setInt(
        "Cash", saturatingAdd(Prefs::getInt("Cash"), int64_t(totalCollectedCash) - savedGameCash));
    savedGameCash = totalCollectedCash;
    // The same total is compared with the best of the map and of the car separately, so one drive
    // can raise either record alone.
    for (const std::string& key : {"Map" + map + "BestScore", "Car" + car + "BestScore"})
        if (Prefs::getInt(key) < totalDriftScore) Prefs::setInt(key, totalDriftScore);
    // The distance follows the same rule as the cash: the part not yet saved goes to both totals,
    // then the marker moves up.
    const float newDriftKM = driftKM - savedGameDriftKM;
    for (const std::string& key : {"Map" + map + "TotalDrift", "Car" + car + "TotalDrift"})
        Prefs::setFloat(key, Prefs::getFloat(key) + newDriftKM);
    savedGameDriftKM = driftKM;
    // Both divisions drop their remainder: 1250 cash and 3420 drift points give 125 + 34 = 159.
    const float points = float(totalCollectedCash / 10 + totalDriftScore / 100);
    // Points come from the running totals, so remainders are not lost between saves: 15 cash gives
    // 1 point, and at 30 the total is 3, so 2 are added. Dividing each 15 alone would give just 2
    // in all.
    if (points != savedGameLevelPoints) TheManager::AddLevelPoints(points - savedGameLevelPoints);
    savedGameLevelPoints = points;
}

}  // namespace mc
