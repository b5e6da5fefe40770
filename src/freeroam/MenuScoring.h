// MenuScoring: drift, jump and cash-bonus scoring run from the per-frame update, the score
// pop-up and the collision that wipes a drift.
#pragma once
#include <string>
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Vec.h"

namespace mc {

class HandleVisitor;

class MenuScoring final : public MenuPart {
public:
    bool resetingCar = false;    // no jump is measured until grounded again
    bool restartingCar = false;  // a restart-zone sequence runs
    Vec3 jumpedPoint{};          // take-off position (written by the trigger handler)
    float scoreToShow = 0;
    std::string scoreType;  // "drift" or "jump"
    bool driftActivated = false;
    Vec3 prevDriftPoint{};
    float driftMultiplier = 1;
    bool jumpActivated = false;
    float jumpScore = 0;
    bool cashBonusActive = false;
    float bonusStartedScore = 0;
    int bonusCashTemp = 0;
    bool driftEventMode = false;
    float currentDriftPoints = 0;
    bool collidedDrifting = false;
    int totalDriftScore = 0;
    int totalCollectedCash = 0;
    CoroutineHandle popupCo;
    Handle<Node> scorePopupParent;
    Handle<Node> cashBonusParent;
    Handle<Node> bonusCashPivot;
    Handle<Node> doubleDriftParent;

    void visitHandles(HandleVisitor& v);

    // Per-frame steps (run by the owner's update in this order).
    void JumpStep();
    void DriftStep();
    void CashBonusStep();
    // Pays a closed bonus whose pay-out has not run yet, and an open one as it stands (the
    // scene or the game ends).
    void payPendingBonus();
    // A drift-end check (scheduled 1 s after a frame without drifting).
    void driftEndCheck();

    // ---- Operations ----
    void FinishedScore();
    void FinishedJumpScore();
    void CashBonusAreaEnter();
    void CashBonusAreaExit();
    void CashBonusArea();
    void CollidedCar();
    void StartedScore();
    void DisableScorePopup();

private:
    void closeBonus();
    void payBonus();
    bool payoutPending_ = false;
    Coroutine bonusPayout();
    Coroutine collisionWipe();
};

}  // namespace mc
