// ChallengeEvent: offer, bet, start, countdown, win, loss, result screens, continue, retry,
// leave, tear-down and storage of challenge events.
#include "freeroam/ChallengeEvent.h"
#include "controls/GasButton.h"
#include "freeroam/EventCourse.h"
#include "freeroam/EventIconRotator.h"
#include "freeroam/EventProperties.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "freeroam/MenuPartOps.h"
#include "freeroam/ScreenNodes.h"
#include "freeroam/TimerObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

namespace {

// These strings serve as parts of resource paths and stored keys and as the values that branches
// compare against, so changing a spelling would orphan saved levels and markers. SpeedCamera gets
// markers like the rest but has no dashboard and no branch of its own below.
const char* const kKinds[] = {"TimeTrial", "Parkour", "StreetShow", "DriftExtreme", "SpeedCamera"};

// Reads, adds and writes back, so a negative delta subtracts. There is no lower or upper limit
// here, which lets Cash drop below zero.
void addInt(const std::string& key, int delta) { Prefs::setInt(key, Prefs::getInt(key) + delta); }

// The reference is to the caller's own pointer, so the first successful load is kept there and
// later calls cost nothing. A load that yields null is tried again on the next call.
std::shared_ptr<AudioClip> clipOnce(std::shared_ptr<AudioClip>& clip, const char* path) {
    if (!clip) clip = Resources::load<AudioClip>(path);
    return clip;
}

// Does nothing when the overlay is gone, has no "countdownText" node, or that node has no Label,
// so the countdown keeps running without text.
void setCountdownText(const Handle<Node>& overlay, const char* text) {
    if (Node* n = overlay.get())
        if (Node* t = n->findDeep("countdownText"))
            if (auto* l = t->getComponent<Label>()) l->setText(text);
}

}  // namespace

// ---- catalogue and markers ---------------------------------------------------------------------

std::string ChallengeEvent::levelKey(const EventProperties& ep) {
    // Type "TimeTrial" and number "3" give "TimeTrialLevel3". placeMarker builds the same key by
    // hand from its arguments, so the two must change together.
    return ep.eventType + "Level" + ep.eventNo;
}

// Places the marker for the stored level and returns whether one was placed. With level 2, type
// "Parkour" and number "4" it loads "Events/EventStarters/2/Parkour/4" and names the copy
// "Parkour4". It does not look for an earlier marker of that name, so the caller must remove the
// old one.
bool ChallengeEvent::placeMarker(const std::string& type, const std::string& number) {
    const int level = Prefs::getInt(type + "Level" + number);
    const std::string path =
        "Events/EventStarters/" + std::to_string(level) + "/" + type + "/" + number;
    Node* parent = TheManager::currentEventParent.get();
    // A path that does not exist is the normal end of an event's levels, not an error: once the
    // stored level passes the last one, no marker appears.
    if (!parent || !Resources::exists(path)) return false;
    const Node* t = Resources::loadTemplate(path);
    if (!t) return false;
    instantiate(t, parent)->setName(type + number);
    return true;
}

void ChallengeEvent::placeStoredMarkers() {
    // The camera is set before the loop so that it is already known when the new markers come into
    // being.
    if (Camera* cam = TheManager::mainGamePlayCam.get()) EventIconRotator::cameraToFace = cam->node();
    // Every event the content offers has markers under "Events/EventStarters/0/<kind>/<no>";
    // the stored level of each picks the one placed now (none after its last level).
    for (const char* kind : kKinds)
        for (int no = 1; no <= 9; ++no)
            if (Resources::exists("Events/EventStarters/0/" + std::string(kind) + "/" +
                                  std::to_string(no)))
                placeMarker(kind, std::to_string(no));
}

// Prefers the properties of the event at hand and falls back on the kind noted by StartEvent,
// which outlasts the marker that a win destroys. The result is empty when there is neither.
std::string ChallengeEvent::kind() const {
    if (const EventProperties* ep = owner().eventProperties.get()) return ep->eventType;
    return runningKind_;
}

// Each panel is set on every call, so showing one kind hides the other three, and shown = false
// hides all four whatever k is.
void ChallengeEvent::showDashboard(const std::string& k, bool shown) {
    EventCourse& c = owner().course;
    show(c.timeTrialDashboardParent, shown && k == "TimeTrial");
    show(c.parkourDashboardParent, shown && k == "Parkour");
    show(c.streetShowDashboardParent, shown && k == "StreetShow");
    show(c.driftExtremeDashboardParent, shown && k == "DriftExtreme");
}

// Switches the shared parent rather than single markers, so a marker placed while an event runs
// comes into view together with the others.
void ChallengeEvent::showEventMarkers(bool shown) {
    if (Node* p = TheManager::currentEventParent.get()) p->setActive(shown);
}

void ChallengeEvent::setPauseVariant(bool challenge) {
    show(pauseChallangeParent, challenge);
    show(pauseFreeroamParent, !challenge);
}

// timerClass points to a component on timerObject, so both are dropped together. startSequence
// then builds a new timer because it finds timerObject empty.
void ChallengeEvent::removeTimer() {
    screen::remove(timerObject);
    timerClass.reset();
}

// Gives the car back to the player: control on and handbrake released. Both startSequence and
// countdown call it, so a countdown started alone through CountDownChallenge also ends with a
// drivable car.
void ChallengeEvent::applyPedal() {
    if (VehicleController* vc = owner().drvController.get()) {
        vc->canControl = true;
        vc->handbrakeInput = 0;
    }
    // A pedal held through the countdown drives off at once.
    if (auto* gas = Node::findObjectOfType<GasButton>()) gas->Pressed();
}

// ---- offer and bet -----------------------------------------------------------------------------

void ChallengeEvent::ActivateEventTriggerParent() {
    // No offer appears during an event or a pause. eventRunning stays true until the result screen
    // has been left, so the offer is held back there too.
    if (eventRunning || owner().pause.paused) return;
    screen::fadeIn(owner().pause.eventTriggerParent);
    show(firstParent, true);
    screen::alpha(firstParent, 1);
    // ActivateAcceptBetParent animates this pivot away, so it goes back to the origin before each
    // new offer.
    screen::localPosition(firstTitlePivot, {0, 0, 0});
    show(acceptBetParent, false);
}

void ChallengeEvent::CancelEventTrigger() {
    if (eventRunning || owner().eventMenu) return;  // the bet screen stays until a choice is made
    show(owner().pause.eventTriggerParent, false);
    show(owner().pause.topBarParent, false);
    zeroLose = false;
}

void ChallengeEvent::ActivateAcceptBetParent() {
    // Opens the bet screen and freezes the game behind it: car disabled, sounds off, time scale 0,
    // gameplay panel hidden. DisableAcceptBetParent undoes all of this when the bet is refused.
    // When it is accepted, StartEvent enables the car and startSequence restores the rest.
    if (!owner().eventProperties) return;
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(false);
    // Cleared as the screen opens, so a start without a stake needs zeroLose set between this
    // point and StartEvent.
    zeroLose = false;
    screen::fadeIn(acceptBetParent);
    screen::playPosition(acceptBetPivot);
    show(firstParent, false);
    screen::playPosition(firstTitlePivot);
    if (BlurEffect* blur = owner().pause.constantBlurEffect.get()) {
        blur->blurSize = 3;
        blur->setEnabled(true);
    }
    owner().pause.startFreezeFrame();
    owner().pause.EnableCarSounds(false);
    Time::setTimeScale(0);
    show(owner().pause.gamePlayParent, false);
    screen::fadeIn(owner().pause.topBarParent);
    // While this flag is set, CancelEventTrigger returns early and cannot close the screen.
    owner().eventMenu = true;
    if (Image* img = loseBackground.get()) img->color = loseBackgroundColor;
}

void ChallengeEvent::DisableAcceptBetParent() {
    // Mirrors ActivateAcceptBetParent step by step. No cash has moved yet, since the stake is only
    // taken in StartEvent, so there is nothing to give back.
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(true);
    owner().pause.DisableBlur();
    show(owner().pause.eventTriggerParent, false);
    show(owner().pause.topBarParent, false);
    Time::setTimeScale(1);
    show(owner().pause.gamePlayParent, true);
    owner().pause.EnableCarSounds(true);
    owner().controls.ResetCarInputs();
    owner().eventMenu = false;
    zeroLose = false;
}

// ---- start -------------------------------------------------------------------------------------

void ChallengeEvent::StartEvent() {
    // Entered from the bet screen and from RetryButton. It takes the stake, books the start and
    // launches startSequence, which does the slower work behind the fader. Each call charges
    // again, so a retry costs a further stake.
    EventProperties* ep = owner().eventProperties.get();
    if (!ep) return;
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(true);
    owner().cameras.UseTPSCamera();
    show(starterWaitParent, false);
    owner().eventMenu = false;
    eventFinished = false;
    eventRunning = true;
    // Noted here because the win destroys the marker that carries the properties, while
    // continueSequence and CancelEvent still need the kind to clear up.
    runningKind_ = ep->eventType;
    // A retry can arrive while sequences of the previous attempt are still alive. Left running,
    // they could show an old result or countdown over the new start.
    if (eventCo) owner().stopCoroutine(eventCo);
    if (countdownCo) owner().stopCoroutine(countdownCo);
    if (resultCo) owner().stopCoroutine(resultCo);
    // The stake is taken without a balance check: the cash may go below zero.
    lastStake = zeroLose ? 0 : ep->loseCash;
    // With loseCash 500, Cash drops by 500 and lastStake holds 500 for a refund. With zeroLose
    // set, Cash is untouched and lastStake is 0, so a refund adds nothing.
    if (!zeroLose) addInt("Cash", -ep->loseCash);
    if (GamePlayManager* g = owner().gpm.get()) show(g->cashParent, false);
    show(owner().pause.faderpanel, true);
    screen::fadeIn(owner().pause.faderEvent);
    const std::string& k = ep->eventType;
    if (k != "Parkour") removeTimer();
    // The loading panel covers StreetShow and drift without checkpoints, and is explicitly hidden
    // for the other cases. startSequence takes it down after the common preparation.
    show(eventLoadingParent,
         k == "StreetShow" || (k == "DriftExtreme" && !ep->driftCheckpointMode));
    eventCo = owner().startCoroutine(startSequence(k));
    show(leaveEventButton, true);
    addInt("TotalLose", 1);  // a start counts as a loss until it is won
}

// k is taken by value so that the coroutine owns its copy; a reference into the event properties
// could dangle across the waits.
Coroutine ChallengeEvent::startSequence(std::string k) {
    // Waits in real time because the bet screen and RetryButton both leave the time scale at 0.
    // The scale returns to 1 further down, before the countdown.
    co_await real_seconds(1.0f);
    // Fetched again after the wait rather than passed in, since the event may have gone away in
    // the meantime.
    EventProperties* ep = owner().eventProperties.get();
    if (!ep) co_return;
    // Common preparation.
    Resources::unloadUnused();
    show(owner().pause.topBarParent, false);
    show(owner().pause.gamePlayParent, true);
    screen::alpha(owner().pause.gamePlayParent, 1);
    owner().pause.DisableBlur();
    owner().startCoroutine(owner().controls.settleCar());
    if (GamePlayManager* g = owner().gpm.get()) g->setTrafficCarsVisible(false);
    Time::setTimeScale(1);
    owner().pause.EnableCarSounds(true);
    showEventMarkers(false);
    showDashboard(k, true);
    show(freeroamParent, false);
    TheManager::RefillNOSTank();
    setPauseVariant(true);
    show(owner().pause.eventTriggerParent, false);
    show(eventLoadingParent, false);
    // The course and the start.
    if (!owner().course.setUp(*ep)) {
        // No course for this level: the event cannot run; the stake goes back.
        Log::missing(EventCourse::coursePath(k, Prefs::getInt(levelKey(*ep)), ep->eventNo));
        // Reverses both bookings of StartEvent: the amount really taken, which may be 0, and the
        // loss counted in advance.
        addInt("Cash", lastStake);
        addInt("TotalLose", -1);
        // CancelEvent stops eventCo if it is set, and that is this very coroutine. Emptying the
        // handle first keeps the sequence from stopping itself halfway through the clean-up.
        eventCo = {};
        CancelEvent();
        co_return;
    }
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        // The camera takes the marker's rotation and then snaps, so the start view is in place at
        // once instead of swinging round during the countdown.
        rig->node()->transform().setRotation(ep->node()->transform().rotation());
        rig->snapBehind();
    }
    show(starterWaitParent, true);
    owner().controls.ResetCarInputs();
    if (VehicleController* vc = owner().drvController.get()) vc->canControl = false;
    // The countdown runs beside this sequence, not inside it. The two are matched only by time:
    // kGoAt here against kCountdownStart plus three one-second beats there, so a change to one
    // needs a check of the other.
    countdownCo = owner().startCoroutine(countdown());
    co_await seconds(kGoAt);
    // Go.
    ep = owner().eventProperties.get();
    // TimeTrial, StreetShow and drift without checkpoints run against the clock. Parkour and drift
    // with checkpoints get no timer.
    const bool timed = k == "TimeTrial" || k == "StreetShow" ||
                       (k == "DriftExtreme" && ep && !ep->driftCheckpointMode);
    if (timed && ep) {
        if (!timerObject) {
            if (const Node* t = Resources::loadTemplate("TimerObject")) {
                Node* timer = instantiate(t);
                timer->setName("TimerObject");
                timerObject = timer;
            }
        }
        if (Node* timer = timerObject.get()) {
            timerClass = timer->getComponent<TimerObject>();
            if (TimerObject* tc = timerClass.get()) {
                // Time and owner are filled in before the node is activated, so the timer does not
                // begin with unset values.
                tc->time = ep->time;
                tc->mc = &owner();
            }
            timer->setActive(true);
        }
    }
    applyPedal();
    // Drift has a start step of its own in the course, and it comes after applyPedal, when the car
    // can already be driven.
    if (k == "DriftExtreme") {
        if (ep) owner().course.driftGo(*ep);
        eventCo = {};
        co_return;
    }
    co_await seconds(1.0f);
    eventCo = {};
}

void ChallengeEvent::CountDownChallenge() {
    // Restarts the countdown from the beginning, so two of them never write to the same overlay.
    if (countdownCo) owner().stopCoroutine(countdownCo);
    countdownCo = owner().startCoroutine(countdown());
}

Coroutine ChallengeEvent::countdown() {
    show(starterWaitParent, true);
    setCountdownText(starterWaitParent, "");
    // Control is also taken here, not just in startSequence, because CountDownChallenge can start
    // the countdown by itself.
    if (VehicleController* vc = owner().drvController.get()) vc->canControl = false;
    clipOnce(threeClip, "Audios/Three");
    clipOnce(twoClip, "Audios/Two");
    clipOnce(oneClip, "Audios/One");
    clipOnce(goClip, "Audios/Go");
    co_await seconds(kCountdownStart);
    struct Beat {
        std::shared_ptr<AudioClip>* clip;
        const char* text;
    };
    // The beats point to the clip members, which were loaded above. "3" shows at kCountdownStart,
    // "2" one second later, "1" after two and "GO!" after three; the overlay goes after four.
    const Beat beats[] = {{&threeClip, "3"}, {&twoClip, "2"}, {&oneClip, "1"}};
    for (const Beat& b : beats) {
        screen::playOnce(owner().pickups.effectAudioSource, owner().node(), *b.clip);
        setCountdownText(starterWaitParent, b.text);
        screen::playAlpha(starterWaitParent);
        screen::playScale(starterWaitParent);
        co_await seconds(1.0f);
    }
    applyPedal();
    screen::playOnce(owner().pickups.effectAudioSource, owner().node(), goClip);
    setCountdownText(starterWaitParent, "GO!");
    screen::playAlpha(starterWaitParent);
    screen::playScale(starterWaitParent);
    co_await seconds(1.0f);
    show(starterWaitParent, false);
    countdownCo = {};
}

// ---- win and loss ------------------------------------------------------------------------------

void ChallengeEvent::SaveEvent() {
    // Stores the reward: cash, level and cups. Nothing here prevents a second payment; that guard
    // is eventFinished in FinishedEvent, so a direct call pays every time.
    EventProperties* ep = owner().eventProperties.get();
    if (!ep) return;
    // The stake is not returned separately. With loseCash 100 and winCash 300, Cash goes down 100
    // at the start and up 300 here, a net gain of 200.
    addInt("Cash", ep->winCash);
    addInt(levelKey(*ep), 1);
    // Read after the increase, so lastLevel is the new level, not the one just won.
    lastLevel = Prefs::getInt(levelKey(*ep));
    // Cups climb the league ladder.
    addInt(TheManager::currentPlayerName + "Cup", ep->cupReward);
}

void ChallengeEvent::FailedEvent() {
    // A loss after a win, or with no event running, changes nothing.
    if (eventFinished || !eventRunning) return;
    // Only the clock stops and the result screen starts. No loss is booked because StartEvent
    // already counted it, and eventRunning stays true until the player retries or leaves.
    if (TimerObject* tc = timerClass.get()) tc->setEnabled(false);
    FinishedGameCoroutine(false);
}

void ChallengeEvent::FinishedEvent() {
    // Pays once: a second win condition in the same event returns at once.
    if (eventFinished || !eventRunning) return;
    // Set before any reward is given, so later calls to this method or to FailedEvent turn back at
    // their first check.
    eventFinished = true;
    if (TimerObject* tc = timerClass.get()) tc->setEnabled(false);
    EventProperties* ep = owner().eventProperties.get();
    if (!ep) return;
    // A copy, because ep belongs to the marker destroyed below and the kind is still needed after
    // that.
    const std::string k = ep->eventType;
    EventCourse& c = owner().course;
    TheManager::dontApplyDownforce = false;
    if (GamePlayManager* g = owner().gpm.get()) {
        show(g->detailAreasParent, true);
        show(g->cashParent, true);
    }
    c.activateWrongWay = false;
    lastWin = ep->winCash;
    // Saving must come before placeMarker, which reads the stored level. A win at level 1 stores
    // 2, and the marker for level 2 is the one placed.
    SaveEvent();
    placeMarker(ep->eventType, ep->eventNo);
    show(owner().pause.gamePlayParent, false);
    // The parent of the properties node is the marker of the level just won. It is hidden first
    // and then destroyed; ep must not be used from here on.
    if (Node* marker = ep->node()->parent()) {
        marker->setActive(false);
        destroy(marker);
    }
    // Only what would disturb the result screen is hidden now. The course itself stays until
    // continueSequence removes it.
    if (k == "TimeTrial") {
        c.hideCheckpointMarker();
        show(timerObject, false);
        show(c.timeTrialParent, false);
        showDashboard(k, false);
    } else if (k == "Parkour") {
        c.hideCheckpointMarker();
        show(c.returnParkourButton, false);
        showDashboard(k, false);
        show(c.restartCarButton, true);
    } else if (k == "DriftExtreme") {
        c.endDriftMode();
    }
    addInt("CurrentCompletedEventCount", 1);
    show(leaveEventButton, false);
    setPauseVariant(false);
    // Takes back the loss booked at the start: over a won event TotalLose changes by +1 and -1,
    // and TotalWin ends one higher.
    addInt("TotalLose", -1);
    addInt("TotalWin", 1);
    FinishedGameCoroutine(true);
}

void ChallengeEvent::FinishedGameCoroutine(bool finished) {
    // Replaces a result sequence still in progress, so two never drive the same panels.
    if (resultCo) owner().stopCoroutine(resultCo);
    resultCo = owner().startCoroutine(resultSequence(finished));
}

Coroutine ChallengeEvent::resultSequence(bool finished) {
    show(finishedTopLeftText, false);
    // Parks the cash line out of place, so that the position animation later in the win branch can
    // bring it in.
    screen::localPosition(finishedCashPivot, {0, -1000, 0});
    show(continueButtonWidgetObject, false);
    show(finalButtonsParent, false);
    show(finishedTotalParent, false);
    // continueSequence disables this button after a press, so it has to be made usable again for
    // the next win.
    if (Button* b = eventFinishedContinueButton.get()) b->setInteractable(true);
    show(owner().pause.gamePlayParent, false);
    show(owner().cameras.finishedEventCinematicFade, false);
    screen::fadeIn(flashEvent);
    co_await real_seconds(0.1f);
    owner().controls.ResetCarInputs();
    // Holds the car during the result. The brake is released by continueSequence, by CancelEvent,
    // or by applyPedal after a retry.
    if (VehicleController* vc = owner().drvController.get()) vc->handbrakeInput = 1;
    screen::playScale(eventFinishedScalePivot);
    // The waits use real time. A win goes from the title to the totals and offers the continue
    // button after about 4.4 seconds (0.1 + 3 + 0.1 + 0.2 + 1); a loss offers its buttons after
    // about 3.1.
    if (finished) {
        show(eventFailedParent, false);
        show(finishedParent, true);
        show(finishedTextParent, true);
        co_await real_seconds(3.0f);
        screen::fadeIn(flashEvent);
        co_await real_seconds(0.1f);
        show(finishedTextParent, false);
        show(finishedTotalParent, true);
        screen::playScale(eventFinishedScalePivot);
        show(finishedTopLeftText, true);
        show(owner().pause.topBarParent, true);
        screen::alpha(owner().pause.topBarParent, 1);
        co_await real_seconds(0.2f);
        screen::playPosition(finishedCashPivot);
        co_await real_seconds(1.0f);
        screen::fadeIn(continueButtonWidgetObject);
    } else {
        show(eventFailedParent, true);
        show(finishedParent, true);
        show(finishedTextParent, false);
        co_await real_seconds(3.0f);
        // The retry and leave buttons are back for every loss (a retry hid them).
        show(eventFailedButtonsParent, true);
        screen::fadeIn(finalButtonsParent);
    }
    resultCo = {};
}

// ---- after the result --------------------------------------------------------------------------

void ChallengeEvent::flashContinue() {
    show(owner().pause.faderpanel, true);
    show(owner().pause.faderEvent, false);
    screen::fadeIn(owner().pause.flashEventContinue);
}

void ChallengeEvent::FinishedContinue() {
    // eventFinished is set only by a win, so a lost event cannot leave this way. continueCo blocks
    // a second press while the first is still being handled.
    if (!eventFinished || continueCo) return;
    continueCo = owner().startCoroutine(continueSequence());
}

// Returns to free roam after a win. It clears much the same state as CancelEvent, but the cash
// panel, drift mode and leave button were already dealt with in FinishedEvent.
Coroutine ChallengeEvent::continueSequence() {
    flashContinue();
    if (Button* b = eventFinishedContinueButton.get()) b->setInteractable(false);
    // Gives the flash time to cover the screen before the course and panels vanish.
    co_await real_seconds(0.2f);
    const std::string k = runningKind_;
    EventCourse& c = owner().course;
    owner().eventMenu = false;
    zeroLose = false;
    owner().pause.EnableCarSounds(true);
    owner().cameras.UseTPSCamera();
    show(owner().pause.topBarParent, false);
    if (!TheManager::rewardedGameplayWatched) show(rewardedVideoGameplayButtonObject, true);
    Time::setTimeScale(1);
    if (GamePlayManager* g = owner().gpm.get()) g->setTrafficCarsVisible(true);
    c.removeCheckpointMarker();
    show(owner().pause.gamePlayParent, true);
    if (VehicleController* vc = owner().drvController.get()) vc->handbrakeInput = 0;
    show(finishedParent, false);
    showEventMarkers(true);
    show(freeroamParent, true);
    removeTimer();
    c.removeCourse(k);
    showDashboard(k, false);
    show(c.returnParkourAdvisorParent, false);
    show(c.streetShowFinishParent, false);
    setPauseVariant(false);
    owner().controls.ResetCarInputs();
    Resources::unloadUnused();
    // The flags fall last, so no new offer can open while the old course is still being removed.
    eventRunning = false;
    eventFinished = false;
    runningKind_.clear();
    continueCo = {};
}

void ChallengeEvent::RetryButton() {
    // Time stands still until startSequence sets the scale back to 1, so the world does not move
    // on between the failed screen and the new start.
    Time::setTimeScale(0);
    owner().pause.EnableCarSounds(true);
    owner().cameras.UseTPSCamera();
    show(eventFailedParent, false);
    show(eventFailedButtonsParent, false);
    show(finishedParent, false);
    show(firstParent, false);
    StartEvent();
}

void ChallengeEvent::LeaveButton() {
    // Works only during an event, and leaveCo ignores further presses until the first has
    // finished.
    if (!eventRunning || leaveCo) return;
    leaveCo = owner().startCoroutine(leaveSequence());
}

void ChallengeEvent::LeavePausedEvent() {
    // Resumes the game first, so that leaving happens from the normal running state and not from
    // within the pause.
    owner().pause.PlayGame();
    LeaveButton();
}

Coroutine ChallengeEvent::leaveSequence() {
    flashContinue();
    co_await real_seconds(0.2f);
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(true);
    TheManager::dontApplyDownforce = false;
    show(eventFailedParent, false);
    show(eventFailedButtonsParent, false);
    show(finishedParent, false);
    owner().pause.EnableCarSounds(true);
    owner().cameras.UseTPSCamera();
    leaveCo = {};
    // CancelEvent gives back neither the stake nor the counted loss, so leaving early costs the
    // same as losing.
    CancelEvent();
    owner().eventMenu = false;
}

// The full tear-down, used after a failed set-up, on leaving, and as an operation of its own. It
// has no check for a running event: with runningKind_ empty the branches for each kind are skipped
// and the general reset still happens.
void ChallengeEvent::CancelEvent() {
    // Copied because runningKind_ is cleared at the end, while the course, dashboard and branches
    // below still need the kind.
    const std::string k = runningKind_;
    EventCourse& c = owner().course;
    if (VehicleController* vc = owner().drvController.get()) vc->setEnabled(true);
    owner().eventMenu = false;
    zeroLose = false;
    TheManager::dontApplyDownforce = false;
    Time::setTimeScale(1);
    c.activateWrongWay = false;
    if (GamePlayManager* g = owner().gpm.get()) {
        show(g->detailAreasParent, true);
        g->setTrafficCarsVisible(true);
        show(g->cashParent, true);
    }
    if (countdownCo) owner().stopCoroutine(countdownCo);
    countdownCo = {};
    if (resultCo) owner().stopCoroutine(resultCo);
    resultCo = {};
    c.removeCheckpointMarker();
    show(starterWaitParent, false);
    show(owner().pause.gamePlayParent, true);
    screen::alpha(owner().pause.gamePlayParent, 1);
    showEventMarkers(true);
    if (VehicleController* vc = owner().drvController.get()) vc->handbrakeInput = 0;
    show(finishedParent, false);
    show(freeroamParent, true);
    // The start sequence is stopped before the timer and course go; otherwise it could wake later
    // and create a timer or hand over control for an event that no longer exists.
    if (eventCo) owner().stopCoroutine(eventCo);
    eventCo = {};
    removeTimer();
    c.removeCourse(k);
    showDashboard(k, false);
    if (k == "Parkour") {
        show(c.returnParkourButton, false);
        show(c.restartCarButton, true);
        show(c.returnParkourAdvisorParent, false);
        owner().pickups.ExitNoGravityZone();
    } else if (k == "StreetShow") {
        show(c.streetShowFinishParent, false);
    } else if (k == "DriftExtreme") {
        c.endDriftMode();
    }
    show(leaveEventButton, false);
    show(eventLoadingParent, false);
    show(owner().pause.eventTriggerParent, false);
    setPauseVariant(false);
    owner().controls.ResetCarInputs();
    // Needed when leaving during the countdown, which had taken control away and is stopped before
    // it can give it back.
    if (VehicleController* vc = owner().drvController.get()) vc->canControl = true;
    Resources::unloadUnused();
    eventRunning = false;
    eventFinished = false;
    runningKind_.clear();
}

// ---- operation table ---------------------------------------------------------------------------

void ChallengeEvent::declare(Operations& ops) {
    using Self = ChallengeEvent;
    // Ties each operation to the events member of MenuController, so the handlers run on that
    // controller's own ChallengeEvent. The strings are separate from the method names, and
    // renaming a method does not change the name it is registered under.
    constexpr auto part = &MenuController::events;
    addPartOp(ops, "ActivateEventTriggerParent", part, &Self::ActivateEventTriggerParent);
    addPartOp(ops, "CancelEventTrigger", part, &Self::CancelEventTrigger);
    addPartOp(ops, "ActivateAcceptBetParent", part, &Self::ActivateAcceptBetParent);
    addPartOp(ops, "DisableAcceptBetParent", part, &Self::DisableAcceptBetParent);
    addPartOp(ops, "StartEvent", part, &Self::StartEvent);
    addPartOp(ops, "CountDownChallenge", part, &Self::CountDownChallenge);
    addPartOp(ops, "FailedEvent", part, &Self::FailedEvent);
    addPartOp(ops, "FinishedEvent", part, &Self::FinishedEvent);
    addPartOp(ops, "FinishedContinue", part, &Self::FinishedContinue);
    addPartOp(ops, "RetryButton", part, &Self::RetryButton);
    addPartOp(ops, "LeaveButton", part, &Self::LeaveButton);
    addPartOp(ops, "LeavePausedEvent", part, &Self::LeavePausedEvent);
    addPartOp(ops, "CancelEvent", part, &Self::CancelEvent);
    addPartOp(ops, "SaveEvent", part, &Self::SaveEvent);
    addPartOp(ops, "FinishedGameCoroutine", part, &Self::FinishedGameCoroutine);
}

}  // namespace mc
