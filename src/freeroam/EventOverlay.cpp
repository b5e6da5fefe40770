/*
 * Links the drive controller's event state to the overlay's widgets. start() attaches waiting
 * tweens to the controller's nodes and indexes the labels by node name, searching both canvases so
 * that lifted screens are covered too. From then on update() runs four steps, and the guards in
 * each decide from the controller's state what needs refreshing. Data flows from the controller to
 * the labels through setText(); only the camera step calls back, to close an overlay whose time is
 * up.
 */
#include "freeroam/EventOverlay.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include "freeroam/EventIconKeeper.h"
#include "freeroam/EventProperties.h"
#include "freeroam/MenuController.h"
#include "freeroam/TimerObject.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/core/TweenHelpers.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "profile/TheManager.h"
#include "shell/LanguageManager.h"
#include "shell/ShellTexts.h"

namespace mc {

namespace {

// An interface tween: real time (it runs on while the game is stopped), waiting for play().
TweenSetup ui(Vec4 from, Vec4 to, float seconds, Ease ease, float delay = 0,
              const char* completeOp = nullptr, Node* target = nullptr) {
    TweenSetup t;
    t.from = from;
    t.to = to;
    t.duration = seconds;
    t.ease = ease;
    t.delay = delay;
    t.realTime = true;
    t.enabled = false;
    // The target is stored only together with an operation; without one the tween simply ends.
    if (completeOp) {
        t.completeOp = completeOp;
        t.completeTarget = target;
    }
    return t;
}

template <class T>
void tweenOn(Node* n, const TweenSetup& s) {
    addTweenUnlessPresent<T>(n, s);  // a tween the scene set up itself stays
}

// The sign goes before the currency mark, so -250 becomes "-$250".
std::string money(int v) { return (v < 0 ? "-$" : "$") + formatN0(std::abs(v)); }

}  // namespace

Node* EventOverlay::findDeep(const char* name) const {
    if (Node* n = node()->findDeep(name)) return n;
    return screens ? screens->findDeep(name) : nullptr;
}

std::string EventOverlay::clockText(float seconds) {
    seconds = std::max(0.0f, seconds);
    // Counting in whole tenths keeps the fields consistent: 65.38 s becomes 653 tenths, which
    // splits into 1 minute, 05 seconds and 3 tenths. Rounding down means the clock does not show
    // more time than is left.
    const int tenths = static_cast<int>(std::floor(seconds * 10.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d.%d", tenths / 600, (tenths / 10) % 60, tenths % 10);
    return buf;
}

void EventOverlay::liftScreens() {
    // A second call does nothing, so the screens are moved once and one extra canvas exists.
    if (screens) return;
    // In drawing order: later screens draw above earlier ones.
    static const char* const kScreens[] = {
        "starterWaitParent", "AddCoinPanel",    "speedCapturedParent",
        "tooSlowParent",     "nextLevelParent", "eventTriggerParent",
        "finishedParent",    "flashEvent",      "flash"};
    Node* root = Node::create("EventScreens");
    auto* canvas = root->addComponent<Canvas>();
    // The new canvas takes over this one's scaling settings, so that the moved screens are laid
    // out by the same rules as before.
    if (const Canvas* mine = node()->getComponent<Canvas>()) {
        canvas->referenceResolution = mine->referenceResolution;
        canvas->scaleMode = mine->scaleMode;
        canvas->match = mine->match;
        canvas->adaptOrientation = mine->adaptOrientation;
        canvas->useSafeArea = mine->useSafeArea;
        canvas->navigation = mine->navigation;
    }
    canvas->sortOrder = kScreensSortOrder;
    for (const char* name : kScreens)
        if (Node* n = node()->find(name)) n->setParent(root, false);
    screens = root;
}

void EventOverlay::start() {
    // A controller wired beforehand is kept; the scene search is only the fallback. If neither
    // yields one, no tweens are added and update() returns at once.
    if (!menuController) menuController = Node::findObjectOfType<MenuController>();
    if (MenuController* m = menuController.get()) addTweens(*m);
    // The overlay is laid out in English; its fixed captions follow the interface language.
    for (Node* root : {node(), screens.get()}) ShellTexts::Localize(root);
    // Labels are keyed by node name alone, so names must be unique across both canvases: of two
    // labels with the same name, the one visited last receives the texts.
    for (Node* root : {node(), screens.get()})
        if (root)
            root->visit(true, [this](const Node& n) {
                if (auto* l = n.getComponent<Label>()) labels_[n.name()] = l;
                if (n.name() == "streetShowBar")
                    if (auto* pb = n.getComponent<ProgressBar>()) streetShowBar_ = pb;
                return true;
            });
}

// Tweens with a completion operation send it to the controller's node, so the operation names
// given here must match those the controller answers to.
void EventOverlay::addTweens(MenuController& m) {
    const Vec4 zero{}, one{1, 1, 1, 1};
    Node* ctl = m.node();
    ChallengeEvent& e = m.events;
    EventCourse& c = m.course;
    SpeedCameraCheck& s = m.speedCameras;
    const TweenSetup fade = ui(zero, one, 0.25f, Ease::OutCubic);
    for (Node* n : {m.pause.eventTriggerParent.get(), e.acceptBetParent.get(), e.continueButtonWidgetObject.get(),
                    e.finalButtonsParent.get(), c.AddCoinPanel.get(), s.speedCapturedParent.get(),
                    s.tooSlowParent.get()})
        tweenOn<TweenAlpha>(n, fade);
    tweenOn<TweenPosition>(e.acceptBetPivot.get(), ui({0, -80, 0, 0}, zero, 0.4f, Ease::OutCubic));
    tweenOn<TweenPosition>(e.firstTitlePivot.get(), ui(zero, {0, 60, 0, 0}, 0.3f, Ease::OutCubic));
    tweenOn<TweenAlpha>(m.pause.faderEvent.get(), ui(one, zero, 1.6f, Ease::InQuad, 0, "DisableFaderPanel", ctl));
    tweenOn<TweenAlpha>(m.pause.flashEventContinue.get(),
                        ui(one, zero, 0.6f, Ease::OutCubic, 0, "DisableFaderPanel", ctl));
    tweenOn<TweenAlpha>(e.starterWaitParent.get(), ui(zero, one, 0.15f, Ease::OutCubic));
    tweenOn<TweenScale>(e.starterWaitParent.get(), ui({1.8f, 1.8f, 1, 0}, one, 0.45f, Ease::OutCubic));
    tweenOn<TweenAlpha>(e.flashEvent.get(), ui(one, zero, 0.5f, Ease::OutCubic));
    tweenOn<TweenScale>(e.eventFinishedScalePivot.get(), ui({0.7f, 0.7f, 1, 0}, one, 0.45f, Ease::OutBounce));
    tweenOn<TweenPosition>(e.finishedCashPivot.get(), ui({0, -1000, 0, 0}, zero, 0.7f, Ease::OutQuint));
    // Two tweens share this node: the fade is over after 0.2 s, while the move takes 1.8 s and
    // carries the operation that hides the popup. Its length therefore sets how long the popup
    // stays.
    tweenOn<TweenAlpha>(c.extraTimePivot.get(), ui(zero, one, 0.2f, Ease::OutCubic));
    tweenOn<TweenPosition>(c.extraTimePivot.get(),
                           ui({0, -30, 0, 0}, zero, 1.8f, Ease::OutCubic, 0, "DisableExtraTimeParent", ctl));
    // Calls the helper directly because ui() has no loop setting; it has to be set on the returned
    // tween.
    if (auto* t = addTweenUnlessPresent<TweenScale>(
            c.returnParkourButton.get(), ui(one, {1.25f, 1.25f, 1, 0}, 0.35f, Ease::InOutCubic)))
        t->spec.loop = TweenLoop::PingPong;
    tweenOn<TweenAlpha>(s.flash.get(), ui(one, zero, 0.5f, Ease::OutCubic, 0, "DisableFlash", ctl));
    tweenOn<TweenScale>(s.tooSlowBackground.get(), ui({0.6f, 0.6f, 1, 0}, one, 0.35f, Ease::OutBounce));
    tweenOn<TweenScale>(s.tooSlowBackEffect.get(), ui(one, {1.3f, 1.6f, 1, 0}, 0.8f, Ease::OutCubic));
    tweenOn<TweenAlpha>(s.tooSlowBackEffect.get(), ui(one, zero, 0.8f, Ease::OutCubic));
    // The delays of 0.1, 0.25 and 0.4 s bring in the caption, the captured speed and the required
    // speed one after another, the two speeds from opposite sides.
    tweenOn<TweenAlpha>(s.tooSlowText.get(), ui(zero, one, 0.3f, Ease::OutCubic, 0.1f));
    tweenOn<TweenPosition>(s.tooSlowText.get(), ui({0, 30, 0, 0}, {0, -8, 0, 0}, 0.3f, Ease::OutCubic, 0.1f));
    tweenOn<TweenAlpha>(s.tooSlowCapturedPivot.get(), ui(zero, one, 0.3f, Ease::OutCubic, 0.25f));
    tweenOn<TweenPosition>(s.tooSlowCapturedPivot.get(),
                           ui({-260, 18, 0, 0}, {-135, 18, 0, 0}, 0.35f, Ease::OutCubic, 0.25f));
    tweenOn<TweenAlpha>(s.tooSlowRequiredPivot.get(), ui(zero, one, 0.3f, Ease::OutCubic, 0.4f));
    tweenOn<TweenPosition>(s.tooSlowRequiredPivot.get(),
                           ui({260, 18, 0, 0}, {135, 18, 0, 0}, 0.35f, Ease::OutCubic, 0.4f));
}

// Unknown names are ignored, so the steps can write every caption without checking that the layout
// has it. The comparison avoids setting an unchanged text again each frame.
void EventOverlay::setText(const char* label, const std::string& text) {
    auto it = labels_.find(label);
    if (it == labels_.end()) return;
    if (Label* l = it->second.get(); l && l->text != text) l->setText(text);
}

void EventOverlay::update() {
    MenuController* m = menuController.get();
    if (!m) return;
    updateOffer(*m);
    updateDashboards(*m);
    updateResult(*m);
    updateCamera(*m);
}

// Runs only while the offer screen is active. Cameras are left out because the controller's
// current marker can be one, and they have no bet to show.
void EventOverlay::updateOffer(MenuController& m) {
    const EventProperties* ep = m.eventProperties.get();
    if (!ep || ep->eventType == "SpeedCamera" || !m.pause.eventTriggerParent || !m.pause.eventTriggerParent->activeSelf())
        return;
    // The level is stored from 0 and shown from 1: a stored 0 reads "LEVEL 1".
    const int level = Prefs::getInt(ChallengeEvent::levelKey(*ep));
    const std::string title = EventIconKeeper::nameText(*ep);
    setText("offerTitle", title);
    // The speed argument can be 0 because cameras, the one kind that uses it, were turned away
    // above.
    setText("offerDetails", EventIconKeeper::purposeText(*ep, 0) + "   ·   " +
                                LanguageManager::pick("等级 ", "LEVEL ") + std::to_string(level + 1));
    setText("betEventName", title);
    setText("betStakeLabel", money(ep->loseCash));
    setText("betWinLabel", money(ep->winCash));
    setText("betGoalLabel", EventIconKeeper::purposeText(*ep, 0));
    setText("betCashLabel", LanguageManager::pick("你的现金 ", "YOUR CASH ") + money(Prefs::getInt("Cash")));
}

void EventOverlay::updateDashboards(MenuController& m) {
    ChallengeEvent& e = m.events;
    if (!e.eventRunning) return;
    EventCourse& c = m.course;
    const EventProperties* ep = m.eventProperties.get();
    const TimerObject* timer = e.timerClass.get();
    // Without a timer object the event's full time limit is shown, and 0 if there is no event data
    // either.
    const float left = timer ? timer->time : (ep ? ep->time : 0);
    const std::string clock = clockText(left);
    // At least 1, so that a course without checkpoints reads "1/1". The checkpoint number counts
    // from 0 and is capped after the last one: with 5 checkpoints, 0 reads "1/5", and both 4 and 5
    // read "5/5".
    const int count = std::max(1, c.checkpointCount());
    const std::string cp = LanguageManager::pick("检查点 ", "CHECKPOINT ") +
                           std::to_string(std::min(c.currentCheckpointNumber + 1, count)) + "/" +
                           std::to_string(count);
    // The dashboards of all kinds get their texts whichever event is running, so no choice by kind
    // is needed here.
    setText("timeTrialTimeText", clock);
    setText("streetShowTimeText", clock);
    setText("driftTimeText", clock);
    setText("timeTrialCheckpointText", cp);
    setText("parkourCheckpointText", cp);
    setText("driftCheckpointText", cp);
    // Laps are capped in the same way: in a 3-lap race, currentLap 2 and 3 both read "LAP 3/3".
    if (ep && ep->lap > 0)
        setText("timeTrialLapText", LanguageManager::pick("圈 ", "LAP ") +
                                        std::to_string(std::min(c.currentLap + 1, ep->lap)) + "/" +
                                        std::to_string(ep->lap) + "  ·  " + cp);
    // Also the divisor of the progress bar below, so it must not be 0.
    const int target = std::max(1, c.requiredPointsToComplete);
    setText("streetShowPointsText", formatN0(c.smashPoints) + " / " + formatN0(target));
    // Clamped because points can pass the target: 1500 of 1000 fills the bar and no more.
    if (ProgressBar* pb = streetShowBar_.get())
        pb->setValue(std::clamp(float(c.smashPoints) / float(target), 0.0f, 1.0f));
    setText("smashPointText", (c.tempSmashPoints >= 0 ? "+" : "") + formatN0(c.tempSmashPoints));
    // The score of a drift in progress counts only while driftActivated is set: 1200 points with
    // 340.6 running show as 1540, and as 1200 otherwise.
    setText("driftPointsText", formatN0(std::floor(m.scoring.currentDriftPoints + m.scoring.scoreToShow * (m.scoring.driftActivated ? 1 : 0))) +
                                   " / " + formatN0(target));
    // A checkpoint drift has no timer to extend: its extra-time button stands back.
    if (ep && ep->eventType == "DriftExtreme")
        if (Node* b = c.driftExtremeDashboardParent
                          ? c.driftExtremeDashboardParent->find("extraTimeDriftButton")
                          : nullptr)
            b->setActive(!ep->driftCheckpointMode);
}

void EventOverlay::updateResult(MenuController& m) {
    ChallengeEvent& e = m.events;
    // The figures come from what ChallengeEvent kept of the last event, so this step does not
    // depend on a current marker.
    if (!e.finishedParent || !e.finishedParent->activeSelf()) return;
    setText("resultCashText", "+" + money(e.lastWin));
    // The net is the win less the stake: 500 won on a stake of 200 gives "NET $300".
    setText("resultNetText", LanguageManager::pick("押金 ", "STAKE ") + money(e.lastStake) + "   ·   " +
                                 LanguageManager::pick("净赚 ", "NET ") + money(e.lastWin - e.lastStake));
    setText("eventFailedText", LanguageManager::pick("押金损失 ", "STAKE LOST ") + money(e.lastStake));
    setText("finishedSubtitle", LanguageManager::pick("新等级 ", "LEVEL ") + std::to_string(e.lastLevel + 1) +
                                    LanguageManager::pick(" 已解锁", " UNLOCKED"));
    setText("finishedLevelText", LanguageManager::pick("等级 ", "LEVEL ") + std::to_string(e.lastLevel + 1) +
                                     "   " + money(Prefs::getInt("Cash")));
}

void EventOverlay::updateCamera(MenuController& m) {
    const auto speed = &EventIconKeeper::speedText;
    SpeedCameraCheck& s = m.speedCameras;
    // Real time, so the overlays also run out while the game is stopped.
    const float now = Time::realtimeSinceStartup();
    const bool captured = s.speedCapturedParent && s.speedCapturedParent->activeSelf();
    const bool slow = s.tooSlowParent && s.tooSlowParent->activeSelf();
    if (captured) {
        // A negative value means "not on screen". The first frame that finds the overlay active
        // records the time, and the else branch resets it, so each showing gets its full duration.
        if (capturedShownAt_ < 0) capturedShownAt_ = now;
        setText("capturedSpeedText", speed(s.currentSpeed) + "   (" +
                                         LanguageManager::pick("要求 ", "NEEDED ") + speed(s.lastRequired) + ")");
        setText("capturedRewardText", "+" + money(s.lastReward));
        // An overlay first seen at 10.0 s is closed in the first frame at or after 12.5 s. The
        // call is repeated each frame for as long as the overlay stays active.
        if (now - capturedShownAt_ >= kCameraOverlaySeconds) m.node()->call("DisableCapturedSpeed");
    } else {
        capturedShownAt_ = -1;
    }
    if (slow) {
        // Has its own start time, so the two overlays run out independently.
        if (tooSlowShownAt_ < 0) tooSlowShownAt_ = now;
        setText("tooSlowCapturedText", LanguageManager::pick("你的速度\n", "YOUR SPEED\n") + speed(s.currentSpeed));
        setText("tooSlowRequiredText", LanguageManager::pick("要求\n", "REQUIRED\n") + speed(s.lastRequired));
        if (now - tooSlowShownAt_ >= kCameraOverlaySeconds) m.node()->call("DisableTooSlow");
    } else {
        tooSlowShownAt_ = -1;
    }
    // The promotion screen gets only its text here; no display time applies to it in this step.
    if (s.nextLevelParent && s.nextLevelParent->activeSelf())
        setText("nextLevelText", LanguageManager::pick("新联赛：", "NEW LEAGUE: ") +
                                     TheManager::currentLeague(TheManager::currentCup()));
}

}  // namespace mc
