// EventCourse: courses per kind, the checkpoint marker, laps, parkour return and skip, street-show
// points, drift points, the wrong-way rule and the diamond purchases during an event.
#include "freeroam/EventCourse.h"
#include "freeroam/ChallengeEvent.h"
#include "freeroam/CheckPointKeeper.h"
#include "freeroam/CheckpointRotator.h"
#include "freeroam/EventProperties.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "freeroam/MenuPartOps.h"
#include "freeroam/ScreenNodes.h"
#include "freeroam/SliderDecreaseValueOverTime.h"
#include "freeroam/TimerObject.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

namespace {

// One row per event kind. The folder and suffix are the parts of the course path that depend on
// the kind; an empty marker means that no checkpoint marker is created.
struct KindCourse {
    const char* kind;
    const char* folder;
    const char* suffix;
    const char* marker;  // checkpoint marker template ("" for none)
};
const KindCourse kCourses[] = {
    {"TimeTrial", "/TimeTrials/", "_TimeTrial", "Events/CheckpointCollider"},
    {"Parkour", "/Parkours/", "_Parkour", "Events/CheckpointColliderParkour"},
    {"StreetShow", "/StreetShows/", "_StreetShow", ""},
    {"DriftExtreme", "/DriftExtremes/", "_DriftExtreme", "Events/DriftCheckpoint"},
};

// The match is exact, and an unknown kind gives null, which coursePath turns into an empty path
// and createCourse into a failure when no course is standing.
const KindCourse* courseKind(const std::string& kind) {
    for (const KindCourse& k : kCourses)
        if (kind == k.kind) return &k;
    return nullptr;
}

int diamonds() { return Prefs::getInt("Diamond"); }

void setShadows(Node* root, bool cast, bool receive) {
    for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(true)) {
        r->castShadows = cast;
        r->receiveShadows = receive;
    }
}

}  // namespace

// Level 2, number "3" and kind "TimeTrial" give "Events/2/TimeTrials/3_TimeTrial".
std::string EventCourse::coursePath(const std::string& kind, int level, const std::string& no) {
    const KindCourse* k = courseKind(kind);
    if (!k) return {};
    return "Events/" + std::to_string(level) + k->folder + no + k->suffix;
}

// Returns the handle itself, not a copy, so createCourse can fill the slot and removeCourse can
// clear it. Every kind but the three tested here gets the time-trial slot, which is why setUp
// turns unknown kinds away by itself.
Handle<Node>& EventCourse::courseOf(const std::string& kind) {
    if (kind == "Parkour") return parkourParent;
    if (kind == "StreetShow") return streetShowParent;
    if (kind == "DriftExtreme") return driftExtremeParent;
    return timeTrialParent;
}

// ---- set-up ------------------------------------------------------------------------------------

bool EventCourse::createCourse(const EventProperties& ep, const std::string& kind, bool shadowed) {
    // The level comes from the store under the event's level key, so the same event loads another
    // course once its stored level has changed.
    const std::string path = coursePath(kind, Prefs::getInt(ChallengeEvent::levelKey(ep)), ep.eventNo);
    Handle<Node>& course = courseOf(kind);
    // A course still standing is used again without a look at the path. Kinds that need a fresh
    // one call removeCourse first; Parkour does not, so its standing course is kept.
    if (!course) {
        if (path.empty() || !Resources::exists(path)) return false;
        const Node* t = Resources::loadTemplate(path);
        if (!t) return false;
        course = instantiate(t, Vec3{0, 0, 0}, Quat::identity());
        // The course's renderers stop casting shadows but still receive them.
        if (shadowed) setShadows(course.get(), false, true);
    }
    course->setActive(true);
    // The list is rebuilt on each set-up. A course without a keeper leaves it empty, and setUp
    // then places no marker and starts the car at the event's own marker.
    checkpoints.clear();
    if (auto* keeper = course->getComponent<CheckPointKeeper>()) checkpoints = keeper->checkpoints;
    return true;
}

// Prepares the screens, course, car and checkpoint marker of one event. False means an unknown
// kind or a course that could not be created; what was shown, hidden or reset before that point is
// not undone here.
bool EventCourse::setUp(const EventProperties& ep) {
    const std::string& k = ep.eventType;
    GamePlayManager* g = owner().gpm.get();
    auto hideDetails = [g] {
        if (g) show(g->detailAreasParent, false);
    };
    Node* marker = ep.node();
    if (k == "TimeTrial") {
        show(timeTrialLapParent, ep.lap != 0);
        show(timeTrialNoLapParent, ep.lap == 0);
        currentLap = 0;
        removeCourse(k);
        if (!createCourse(ep, k, false)) return false;
        placeCar(marker);
    } else if (k == "Parkour") {
        hideDetails();
        // Gives ReturnParkour a place to put the car before the first checkpoint has been reached.
        lastCheckpointPosition = marker;
        show(restartCarButton, false);
        show(returnParkourButton, true);
        if (!createCourse(ep, k, true)) return false;
        placeCar(marker);
        TheManager::dontApplyDownforce = true;
    } else if (k == "StreetShow") {
        hideDetails();
        show(streetShowFinishParent, false);
        smashPoints = tempSmashPoints = 0;
        requiredPointsToComplete = ep.requiredPointsToComplete;
        show(smashPointParent, false);
        removeCourse(k);
        // Placed between removing the old course and loading the new one, so that resources only
        // the old one used can go first.
        Resources::unloadUnused();
        if (!createCourse(ep, k, true)) return false;
        placeCar(checkpoints.empty() ? marker : checkpoints.front().get());
    } else if (k == "DriftExtreme") {
        owner().scoring.driftEventMode = true;
        hideDetails();
        owner().scoring.currentDriftPoints = 0;
        requiredPointsToComplete = ep.requiredPointsToComplete;
        // Starting from a far value makes the first distance measured by WrongWayStep the closest
        // one so far, instead of comparing it with the previous run.
        closestDistance = kFarAway;
        wrongWay = false;
        removeCourse(k);
        Resources::unloadUnused();
        if (!createCourse(ep, k, !ep.driftCheckpointMode)) return false;
        show(driftExtremeTimeParent, !ep.driftCheckpointMode);
        show(driftExtremeCheckpointParent, ep.driftCheckpointMode);
        // The || binds tighter than the ?:, so checkpoint mode and an empty list both start at the
        // event's marker. Otherwise the first checkpoint serves as the starting place.
        placeCar(ep.driftCheckpointMode || checkpoints.empty() ? marker : checkpoints.front().get());
    } else {
        return false;
    }
    const KindCourse* kc = courseKind(k);
    // The dereference tests for an empty template name, which rules out StreetShow. DriftExtreme
    // has a template but uses it in checkpoint mode only.
    const bool withMarker = kc && *kc->marker && !checkpoints.empty() &&
                            (k != "DriftExtreme" || ep.driftCheckpointMode);
    if (withMarker) {
        // A marker made from the same template is kept for the next run; one from another kind's
        // template is replaced. The colour is set again below in both cases, since the last
        // stretch may have changed it.
        if (markerPath_ != kc->marker) removeCheckpointMarker();
        if (!checkpointCollider) {
            if (const Node* t = Resources::loadTemplate(kc->marker)) {
                checkpointCollider = instantiate(t);
                checkpointCollider->setName("CheckpointCollider");
                markerPath_ = kc->marker;
            }
        }
        if (Node* m = checkpointCollider.get()) {
            m->setActive(true);
            cr = m->getComponent<CheckpointRotator>();
            if (CheckpointRotator* rot = cr.get())
                rot->setColor(k == "TimeTrial" ? kTimeTrialColor
                                               : k == "Parkour" ? kParkourColor : kDriftColor);
            placeMarkerAt(0);
        }
    }
    return true;
}

// The wrong-way check is armed here and not in setUp, and only for a drift course that is driven
// from checkpoint to checkpoint. The score multiplier starts at 1, which also ends a doubling left
// from before.
void EventCourse::driftGo(const EventProperties& ep) {
    activateWrongWay = ep.driftCheckpointMode;
    TheManager::driftExtremeMode = true;
    TheManager::driftMode = true;
    owner().scoring.driftMultiplier = 1;
    owner().controls.reapplyWheelFriction();
}

// Undoes driftGo and the drift mode flag set by setUp. Clearing activateWrongWay makes
// WrongWayStep return at once, so the hidden warning is not shown again.
void EventCourse::endDriftMode() {
    TheManager::driftExtremeMode = false;
    TheManager::driftMode = false;
    owner().controls.reapplyWheelFriction();
    show(wrongWayParent, false);
    owner().scoring.driftEventMode = false;
    activateWrongWay = false;
    wrongWay = false;
}

// An index outside the list changes nothing. A valid one becomes the current checkpoint even if
// the marker or the checkpoint's node is gone; only the move is skipped then.
void EventCourse::placeMarkerAt(int k) {
    if (k < 0 || k >= checkpointCount()) return;
    currentCheckpointNumber = k;
    Node* m = checkpointCollider.get();
    Node* cp = checkpoints[k].get();
    if (m && cp) m->transform().setPosition(cp->transform().position());
}

// Moves the physics body and the node to the same pose, so the two agree at once, and clears both
// velocities so that the car does not carry its old motion along. The raise is added along world
// Y, whatever the rotation. The camera is turned before it snaps behind the car.
void EventCourse::placeCar(Node* at, float raise) {
    Node* car = TheManager::carObject.get();
    if (!car || !at) return;
    const Quat rot = at->transform().rotation();
    const Vec3 pos = at->transform().position() + Vec3{0, raise, 0};
    if (Rigidbody* rb = car->getComponent<Rigidbody>()) {
        rb->setPosition(pos);
        rb->setRotation(rot);
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
    }
    car->transform().setPositionAndRotation(pos, rot);
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        rig->node()->transform().setRotation(rot);
        rig->snapBehind();
    }
}

void EventCourse::removeCourse(const std::string& kind) { screen::remove(courseOf(kind)); }

// The path is cleared together with the node, so the next setUp that needs a marker loads its
// template again.
void EventCourse::removeCheckpointMarker() {
    screen::remove(checkpointCollider);
    cr.reset();
    markerPath_.clear();
}

void EventCourse::hideCheckpointMarker() { show(checkpointCollider, false); }

// ---- checkpoints -------------------------------------------------------------------------------

void EventCourse::MoveCheckpointCollider() {
    ChallengeEvent& ev = owner().events;
    // The marker is hidden after the last checkpoint, so a further touch is ignored and cannot end
    // the event twice.
    if (!ev.eventRunning || ev.eventFinished || !screen::shown(checkpointCollider)) return;
    const int k = currentCheckpointNumber;
    const int last = checkpointCount() - 1;
    if (k < 0 || k > last) return;
    // The checkpoint just reached becomes the place ReturnParkour goes back to.
    lastCheckpointPosition = checkpoints[k];
    if (CheckpointRotator* rot = cr.get()) {
        screen::playAlpha(rot->panelObject);
        screen::playScale(rot->panelObject);
        // With five checkpoints, last is 4: reaching index 3 recolours the sign just before it
        // moves to index 4, the final one.
        if (k == last - 1) rot->setColor(kLastStretchColor);
    }
    const std::string kind = ev.kind();
    const EventProperties* ep = owner().eventProperties.get();
    if (kind == "TimeTrial") {
        if (k != last) {
            placeMarkerAt(k + 1);
            return;
        }
        TimerObject* timer = ev.timerClass.get();
        if (!timer || timer->time <= 0) return;  // the loss is already under way
        const int laps = ep ? ep->lap : 0;
        // A lap count of 0 is a course driven once. With 2 laps, the first arrival at the last
        // checkpoint makes currentLap 1 and sends the marker back to index 0; the second makes it
        // 2 and wins.
        if (laps != 0) {
            if (CheckpointRotator* rot = cr.get()) rot->setColor(kTimeTrialColor);
            if (++currentLap < laps) {
                placeMarkerAt(0);
                return;
            }
        }
        hideCheckpointMarker();
        ev.FinishedEvent();
    } else if (kind == "Parkour") {
        if (k != last) {
            placeMarkerAt(k + 1);
            return;
        }
        hideCheckpointMarker();
        ev.FinishedEvent();
    } else if (kind == "DriftExtreme") {
        // Reset before the marker moves on. Otherwise the greater distance to the next checkpoint
        // would be compared with the few metres just reached and count as driving away.
        closestDistance = kFarAway;
        wrongWayCount = 0;
        wrongWay = false;
        wrongWayStarted = false;
        show(wrongWayParent, false);
        if (k != last) {
            placeMarkerAt(k + 1);
            return;
        }
        owner().scoring.FinishedScore();  // the drift in progress counts
        hideCheckpointMarker();
        // Reaching exactly the required points is enough to win.
        if (owner().scoring.currentDriftPoints >= requiredPointsToComplete)
            ev.FinishedEvent();
        else
            ev.FailedEvent();
    }
}

// ---- wrong way ---------------------------------------------------------------------------------

void EventCourse::WrongWayStep() {
    if (!activateWrongWay) return;
    Node* m = checkpointCollider.get();
    Node* car = TheManager::carObject.get();
    if (!m || !car) return;
    const Vec3 carPos = car->transform().position();
    const float d = distance(m->transform().position(), carPos);
    distanceFromCheckpoint = d;
    // Each new closest distance cancels the warning. With a closest of 40, a car at 39 is on its
    // way, while one at 41 starts the measurement below.
    if (d < closestDistance) {
        closestDistance = d;
        wrongWayCount = 0;
        wrongWay = false;
        show(wrongWayParent, false);
        wrongWayStarted = false;
    }
    // The position is stored once, when the car first falls behind its closest distance, and stays
    // until it beats that distance again.
    if (d > closestDistance && !wrongWayStarted) {
        wrongWayStarted = true;
        wrongWayStartedPosition = carPos;
    }
    if (!wrongWayStarted) return;
    wrongWayDistance = distance(wrongWayStartedPosition, carPos);
    // The limit applies to the straight line from the stored position, not to the distance from
    // the checkpoint. Beyond it, each call closes the score again and raises wrongWayCount, so
    // that counts steps and not separate mistakes.
    if (wrongWayDistance > kWrongWayMetres) {
        owner().scoring.FinishedScore();  // the drift score so far is closed
        wrongWay = true;
        ++wrongWayCount;
        show(wrongWayParent, true);
        show(owner().scoring.scorePopupParent, false);
    }
}

// ---- points ------------------------------------------------------------------------------------

void EventCourse::StreetShowPointUp(int point) {
    if (!owner().events.eventRunning || owner().events.kind() != "StreetShow") return;
    show(smashPointParent, true);
    smashPoints += point;
    // This second total covers hits in quick succession. Since each one restarts the popup's wait,
    // +10 and then +5 before it hides give 15 here, and the next hit after that starts from 0.
    tempSmashPoints += point;
    SetStreetShowSliderValue();
    if (smashPopupCo) owner().stopCoroutine(smashPopupCo);
    smashPopupCo = owner().startCoroutine(smashPopup());
}

void EventCourse::StreetShowPointDown(int point) {
    if (!owner().events.eventRunning || owner().events.kind() != "StreetShow") return;
    show(smashPointParent, true);
    // Neither total stops at zero, so points lost below it have to be earned back before the event
    // can be won.
    smashPoints -= point;
    tempSmashPoints -= point;
    SetStreetShowSliderValue();
    if (smashPopupCo) owner().stopCoroutine(smashPopupCo);
    smashPopupCo = owner().startCoroutine(smashPopup());
}

void EventCourse::SetStreetShowSliderValue() {
    // The finished flag keeps later hits from winning again.
    if (!owner().events.eventFinished && smashPoints >= requiredPointsToComplete) {
        show(streetShowFinishParent, true);
        owner().events.FinishedEvent();
    }
}

Coroutine EventCourse::smashPopup() {
    co_await seconds(kPopupSeconds);
    show(smashPointParent, false);
    tempSmashPoints = 0;
    // Clears the handle as the popup ends, so the next hit does not try to stop a finished
    // coroutine.
    smashPopupCo = {};
}

void EventCourse::SetDriftExtremeDashboard() {
    const EventProperties* ep = owner().eventProperties.get();
    // Only the drift event without checkpoints is won as soon as the points suffice; checkpoint
    // mode is judged in MoveCheckpointCollider at the last checkpoint.
    if (!owner().scoring.driftEventMode || !ep || ep->driftCheckpointMode || owner().events.eventFinished) return;
    if (owner().scoring.currentDriftPoints >= requiredPointsToComplete) owner().events.FinishedEvent();
}

// ---- parkour -----------------------------------------------------------------------------------

void EventCourse::ReturnParkour() {
    // Stops the pulse that FalledFromParkour started on the button.
    if (Node* b = returnParkourButton.get()) Tween::cancel(b, TweenChannel::Scale);
    owner().scoring.resetingCar = true;
    placeCar(lastCheckpointPosition.get(), 3);
    show(returnParkourAdvisorParent, false);
}

void EventCourse::FalledFromParkour() { screen::playScale(returnParkourButton); }
void EventCourse::ActivateReturnParkourAdvisor() { show(returnParkourAdvisorParent, true); }
void EventCourse::DisableReturnParkourAdvisor() { show(returnParkourAdvisorParent, false); }

void EventCourse::NextParkourCheckpoint() {
    if (!owner().events.eventRunning || owner().events.kind() != "Parkour") return;
    if (!buyWithDiamond()) return;
    // The order matters: passing the checkpoint first makes it the return point, so ReturnParkour
    // then sets the car down there and not at the previous one.
    MoveCheckpointCollider();
    ReturnParkour();
    showExtraTime();
}

// ---- purchases ---------------------------------------------------------------------------------

bool EventCourse::buyWithDiamond() {
    // The test also pays: with 3 diamonds it stores 2 and returns true, with none it opens the
    // market and returns false. Callers therefore check their other conditions first, so that a
    // refused action costs nothing.
    const int have = diamonds();
    if (have <= 0) {
        OpenMarket();
        return false;
    }
    Prefs::setInt("Diamond", have - 1);
    return true;
}

void EventCourse::showExtraTime() {
    show(extraTimeParent, true);
    screen::playAlpha(extraTimePivot);
    screen::playPosition(extraTimePivot);
}

void EventCourse::addTime(float secondsToAdd) {
    // Without a running timer there is nothing to extend, and nothing is charged.
    TimerObject* timer = owner().events.timerClass.get();
    if (!timer || !timer->isActiveAndEnabled() || owner().events.eventFinished) return;
    if (!buyWithDiamond()) return;
    timer->time += secondsToAdd;
    showExtraTime();
}

// The gain grows with the level number: 3 gives 15 seconds for one diamond.
void EventCourse::ExtraTime() { addTime(5.0f * static_cast<float>(owner().eventLevelNoZero)); }
void EventCourse::ExtraTimeSmash() { addTime(5.0f * static_cast<float>(owner().eventLevelNoZero)); }
void EventCourse::DisableExtraTimeParent() { show(extraTimeParent, false); }

void EventCourse::DoubleDrift() {
    if (!owner().scoring.driftEventMode || !buyWithDiamond()) return;
    owner().startCoroutine(doubleDrift());
}

// The bar gets the same duration as the wait, so both run over the same span before the multiplier
// returns to 1.
Coroutine EventCourse::doubleDrift() {
    owner().scoring.driftMultiplier = 2;
    show(owner().scoring.doubleDriftParent, true);
    if (SliderDecreaseValueOverTime* bar = doubleDriftSliderDecrease.get())
        bar->setDuration(kDoubleDriftSeconds);
    co_await seconds(kDoubleDriftSeconds);
    show(owner().scoring.doubleDriftParent, false);
    owner().scoring.driftMultiplier = 1;
}

void EventCourse::OpenMarket() { screen::fadeIn(AddCoinPanel); }
// ---- operation table ---------------------------------------------------------------------------

void EventCourse::declare(Operations& ops) {
    using Self = EventCourse;
    // A pointer to the controller's member that holds this part; paired with a method pointer, it
    // lets an operation named on the controller reach the method here.
    constexpr auto part = &MenuController::course;
    addPartOp(ops, "MoveCheckpointCollider", part, &Self::MoveCheckpointCollider);
    addPartOp(ops, "StreetShowPointUp", part, &Self::StreetShowPointUp);
    addPartOp(ops, "StreetShowPointDown", part, &Self::StreetShowPointDown);
    addPartOp(ops, "SetStreetShowSliderValue", part, &Self::SetStreetShowSliderValue);
    addPartOp(ops, "SetDriftExtremeDashboard", part, &Self::SetDriftExtremeDashboard);
    addPartOp(ops, "ReturnParkour", part, &Self::ReturnParkour);
    addPartOp(ops, "FalledFromParkour", part, &Self::FalledFromParkour);
    addPartOp(ops, "ActivateReturnParkourAdvisor", part, &Self::ActivateReturnParkourAdvisor);
    addPartOp(ops, "DisableReturnParkourAdvisor", part, &Self::DisableReturnParkourAdvisor);
    addPartOp(ops, "NextParkourCheckpoint", part, &Self::NextParkourCheckpoint);
    addPartOp(ops, "ExtraTime", part, &Self::ExtraTime);
    addPartOp(ops, "ExtraTimeSmash", part, &Self::ExtraTimeSmash);
    addPartOp(ops, "DoubleDrift", part, &Self::DoubleDrift);
    addPartOp(ops, "OpenMarket", part, &Self::OpenMarket);
    addPartOp(ops, "DisableExtraTimeParent", part, &Self::DisableExtraTimeParent);
}

}  // namespace mc
