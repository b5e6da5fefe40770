// ScoreOverlay: binding of the overlay's nodes to the drive controller, their tweens, the score
// texts and the display time of the pickup notices.
#include "freeroam/ScoreOverlay.h"
#include <cmath>
#include <cstdio>
#include "freeroam/MenuController.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/TweenHelpers.h"
#include "platform/ui/Label.h"

namespace mc {

namespace {

// A tween that waits for play(); the scene's own tween of the same type stays.
template <class T>
void tweenOn(Node* n, Vec4 from, Vec4 to, float duration, Ease ease, float delay = 0) {
    TweenSetup s;
    s.from = from;
    s.to = to;
    s.duration = duration;
    s.ease = ease;
    s.delay = delay;
    // Disabled at creation, so the effect does not run until something plays it.
    s.enabled = false;
    addTweenUnlessPresent<T>(n, s);
}

// Tests the node's own active flag, not its parents', and counts an empty handle as hidden.
bool shown(const Handle<Node>& h) {
    Node* n = h.get();
    return n && n->activeSelf();
}

}  // namespace

// Can be called repeatedly, as PickupAdapter::attach does for each root: an overlay already found
// in the scene, or a missing resource, ends it without creating anything.
void ScoreOverlay::ensureInScene() {
    if (Node::findObjectOfType<ScoreOverlay>() || !Resources::exists("UI/ScoreOverlay")) return;
    if (const Node* t = Resources::loadTemplate("UI/ScoreOverlay"))
        instantiate(t)->setName("ScoreOverlay");
}

std::string ScoreOverlay::scoreLabel(const std::string& scoreType, float metres) {
    if (scoreType == "jump") {
        char buf[32];
        // Cut down to a tenth before printing, because the format alone would round up: 25.58
        // becomes 255 tenths and prints as 25.5, not 25.6, so the player never sees more than was
        // reached.
        std::snprintf(buf, sizeof buf, "%.1f", double(std::floor(metres * 10.0f) / 10.0f));
        return std::string("JUMP ") + buf + " m";
    }
    // Every type other than "jump" is labelled as a drift, in whole metres rounded down: 120.9
    // shows as 120.
    return "DRIFT " + formatN0(std::floor(metres)) + " m";
}

// The order matters: bind fills the controller's empty handles, and both addTweens and the notice
// list read those handles afterwards. Without a MenuController nothing is set up, and update
// returns early as long as the handle is empty.
void ScoreOverlay::start() {
    if (!menuController) menuController = Node::findObjectOfType<MenuController>();
    MenuController* mc = menuController.get();
    if (!mc) return;
    bind(*mc);
    addTweens(*mc);
    if (!scoreText)
        if (Node* n = node()->findDeep("scoreText")) scoreText = n->getComponent<Label>();
    if (!bonusCashText)
        if (Node* n = node()->findDeep("bonusCashText")) bonusCashText = n->getComponent<Label>();
    // Each entry copies the handle as it is after binding, so a node assigned to the controller
    // later is not timed. The string names the operation that closes the notice; the last three
    // share one, so the first of them to run out calls it for all three.
    notices_ = {{mc->pickups.diamondCollectParent, "DisableDiamond", 0, false},
                {mc->pickups.mapCollectedParent, "DisableMapCollected", 0, false},
                {mc->pickups.generalCashParent, "DisableGeneralCash", 0, false},
                {mc->pickups.doubleScoreEffect, "DisableEffects", 0, false},
                {mc->pickups.repairedEffect, "DisableEffects", 0, false},
                {mc->pickups.tireCollectedEffect, "DisableEffects", 0, false}};
}

// Matches overlay nodes to controller fields by name. Field holds a reference to the handle, so
// assigning through the table writes straight into the controller.
void ScoreOverlay::bind(MenuController& mc) {
    struct Field {
        Handle<Node>& field;
        const char* name;
    };
    Field fields[] = {
        {mc.scoring.scorePopupParent, "scorePopupParent"},
        {mc.scoring.cashBonusParent, "cashBonusParent"},
        {mc.scoring.bonusCashPivot, "bonusCashPivot"},
        {mc.scoring.doubleDriftParent, "doubleDriftParent"},
        {mc.pickups.diamondCollectParent, "diamondCollectParent"},
        {mc.pickups.diamondCollectPivot, "diamondCollectPivot"},
        {mc.pickups.diamondVortex, "diamondVortex"},
        {mc.pickups.mapCollectedParent, "mapCollectedParent"},
        {mc.pickups.mapCollectedBackground, "mapCollectedBackground"},
        {mc.pickups.lockedMapParent, "lockedMapParent"},
        {mc.pickups.fastEventInfoParent, "fastEventInfoParent"},
        {mc.pickups.shopEnterParent, "shopEnterParent"},
        {mc.pickups.shopEnterPivot, "shopEnterPivot"},
        {mc.pickups.shopSceneOpenerButton, "shopSceneOpenerButton"},
        {mc.pickups.gravityEffect, "gravityEffect"},
        {mc.pickups.generalCashParent, "generalCashParent"},
        {mc.pickups.generalCashPivot, "generalCashPivot"},
        {mc.pickups.doubleScoreEffect, "doubleScoreEffect"},
        {mc.pickups.repairedEffect, "repairedEffect"},
        {mc.pickups.tireCollectedEffect, "tireCollectedEffect"},
        {mc.pickups.crashedWarningParent, "crashedWarningParent"},
    };
    for (Field& f : fields) {
        Node* mine = node()->findDeep(f.name);
        // A name absent from the overlay leaves the controller's field as it was.
        if (!mine) continue;
        if (!f.field)
            f.field = mine;
        else if (f.field.get() != mine)
            mine->setActive(false);  // the scene has its own
    }
}

// Works on the nodes the controller ended up with, whether from the scene or the overlay. Alpha
// tweens use only the first component of the vector, while rotations are given in degrees, such as
// 360 about z for one full turn.
void ScoreOverlay::addTweens(MenuController& mc) {
    const Vec4 zero{}, one{1, 1, 1, 1};
    tweenOn<TweenScale>(mc.scoring.scorePopupParent.get(), {1.3f, 1.3f, 1.3f, 0}, one, 0.25f,
                        Ease::OutBounce);
    tweenOn<TweenPosition>(mc.scoring.bonusCashPivot.get(), zero, {0, 60, 0, 0}, 0.8f,
                           Ease::OutCubic);
    tweenOn<TweenAlpha>(mc.scoring.bonusCashPivot.get(), {1, 0, 0, 0}, zero, 0.8f, Ease::InQuad);
    tweenOn<TweenRotation>(mc.pickups.diamondCollectPivot.get(), zero, {0, 0, 360, 0}, 1.0f,
                           Ease::OutCubic);
    tweenOn<TweenAlpha>(mc.pickups.diamondCollectPivot.get(), zero, {1, 0, 0, 0}, 0.4f,
                        Ease::Linear);
    tweenOn<TweenAlpha>(mc.pickups.diamondVortex.get(), zero, {0.8f, 0, 0, 0}, 0.4f, Ease::Linear);
    tweenOn<TweenScale>(mc.pickups.diamondVortex.get(), {0.4f, 0.4f, 0.4f, 0},
                        {1.4f, 1.4f, 1.4f, 0}, 1.2f, Ease::OutCubic);
    tweenOn<TweenRotation>(mc.pickups.diamondVortex.get(), zero, {0, 0, -180, 0}, 2.4f,
                           Ease::Linear);
    tweenOn<TweenAlpha>(mc.pickups.mapCollectedParent.get(), zero, {1, 0, 0, 0}, 0.4f,
                        Ease::Linear);
    tweenOn<TweenScale>(mc.pickups.mapCollectedBackground.get(), {0.6f, 0.6f, 0.6f, 0}, one, 0.4f,
                        Ease::OutBounce);
    tweenOn<TweenAlpha>(mc.pickups.lockedMapParent.get(), zero, {1, 0, 0, 0}, 0.4f, Ease::Linear);
    tweenOn<TweenAlpha>(mc.pickups.shopEnterParent.get(), zero, {1, 0, 0, 0}, 0.3f, Ease::Linear);
    tweenOn<TweenPosition>(mc.pickups.shopEnterPivot.get(), {0, -80, 0, 0}, zero, 0.4f,
                           Ease::OutCubic);
    tweenOn<TweenPosition>(mc.pickups.generalCashPivot.get(), zero, {0, 50, 0, 0}, 1.0f,
                           Ease::OutCubic);
    // The 0.8 s delay keeps the amount readable while it rises: the fade runs from 0.8 s to 1.8 s
    // after play, inside the 2.5 s the notice stays.
    tweenOn<TweenAlpha>(mc.pickups.generalCashPivot.get(), {1, 0, 0, 0}, zero, 1.0f, Ease::InQuad,
                        0.8f);
    // These effects are transparent after 1.5 s, a second before updateNotices closes them.
    tweenOn<TweenAlpha>(mc.pickups.doubleScoreEffect.get(), {1, 0, 0, 0}, zero, 1.5f, Ease::InQuad);
    tweenOn<TweenAlpha>(mc.pickups.repairedEffect.get(), {1, 0, 0, 0}, zero, 1.5f, Ease::InQuad);
}

void ScoreOverlay::update() {
    MenuController* mc = menuController.get();
    if (!mc) return;
    updatePopup(*mc);
    updateNotices(*mc);
}

// Compares this update's scoring state with scoring_ from the previous one, so the start and the
// end of a score are each handled once.
void ScoreOverlay::updatePopup(MenuController& mc) {
    const bool scoring = mc.scoring.driftActivated || mc.scoring.jumpActivated;
    if (scoring && !scoring_) mc.scoring.StartedScore();
    // Starts the linger time. A scoreEndedAt_ of -1 means that no close is pending.
    if (!scoring && scoring_) scoreEndedAt_ = Time::time();
    scoring_ = scoring;
    // A score that ended at 10.0 s closes its pop-up from 11.5 s on. If a new score starts before
    // that, the close is held off, and the end of the new score replaces the old time.
    if (!scoring && scoreEndedAt_ >= 0 && Time::time() - scoreEndedAt_ >= kPopupLinger) {
        scoreEndedAt_ = -1;
        // After a collision the pop-up is not closed from here. The pending close has already been
        // cleared, so it is not tried again for this score.
        if (!mc.scoring.collidedDrifting) mc.scoring.DisableScorePopup();
    }
    if (scoring) {
        std::string text =
            scoreLabel(mc.scoring.scoreType,
                       mc.scoring.jumpActivated ? mc.scoring.jumpScore : mc.scoring.scoreToShow);
        // The text is remembered only once a label has taken it, so while the label is missing the
        // write is tried again on later updates.
        if (text != shownScore_)
            if (Label* l = scoreText.get()) {
                l->setText(text);
                shownScore_ = std::move(text);
            }
    }
    // shownBonus_ starts at -1, so an initial bonus of 0 still differs and is written as "+0".
    if (mc.scoring.bonusCashTemp != shownBonus_)
        if (Label* l = bonusCashText.get()) {
            l->setText("+" + formatN0(mc.scoring.bonusCashTemp));
            shownBonus_ = mc.scoring.bonusCashTemp;
        }
}

// Finds newly opened notices by polling, so the code that opens one need not report it; the time
// is counted from the first update that sees the node active.
void ScoreOverlay::updateNotices(MenuController& mc) {
    const float now = Time::time();
    for (Notice& n : notices_) {
        const bool isShown = shown(n.node);
        if (isShown && !n.wasShown) n.shownAt = now;
        n.wasShown = isShown;
        // A notice first seen at 10.0 s is closed from 12.5 s on.
        if (isShown && now - n.shownAt >= kNoticeSeconds) {
            // The operation is called by name on the controller's node, so these strings must
            // match the names under which the operations are registered.
            mc.node()->call(n.hideOp);
            // Read again because the call may have hidden the node. If it did, showing the notice
            // again before the next update counts as a new opening with its full time. If it did
            // not, the old start time stands and the call is repeated on the next update.
            n.wasShown = shown(n.node);
        }
    }
    // The no-gravity tint goes once its fade-out has ended.
    if (Node* g = mc.pickups.gravityEffect.get();
        g && g->activeSelf() && !Tween::isRunning(g, TweenChannel::Alpha) &&
        Tween::readChannel(g, TweenChannel::Alpha, false).x <= 0.001f)
        mc.pickups.DisableGravityEffect();
}

}  // namespace mc
