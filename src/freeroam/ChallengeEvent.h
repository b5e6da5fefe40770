// ChallengeEvent: the drive controller's part that runs challenge events from the offer to the
// result: the offer and bet screens, the stake, the start sequence and countdown, the timer,
// winning (with what is stored and the marker of the next level), losing, the result screens,
// continuing, retrying, leaving and the tear-down. What differs per kind (courses, checkpoints,
// points) is the EventCourse part. MenuController owns one and forwards the operations of its
// table to it.
#pragma once
#include <memory>
#include <string>
#include "platform/core/Color.h"
#include "freeroam/MenuPart.h"
#include "platform/core/Component.h"

namespace mc {

class AudioClip;
class Button;
class EventProperties;
class Image;
class MenuController;
class TimerObject;

class ChallengeEvent final : public MenuPart {
public:
    static constexpr float kCountdownStart = 0.5f;  // game seconds before "three"
    static constexpr float kGoAt = 3.5f;            // game seconds from the countdown's start

    // ---- State ----
    bool zeroLose = false;       // waives the stake (nothing sets it; only cleared)
    bool eventFinished = false;  // the event was won: later wins and losses are ignored
    bool eventRunning = false;   // from the start until continue or leave
    CoroutineHandle eventCo, countdownCo, resultCo, leaveCo, continueCo;
    Handle<Node> timerObject;
    Handle<TimerObject> timerClass;
    int lastStake = 0;  // the stake taken at the last start (shown on the result screen)
    int lastWin = 0;    // the cash paid at the last win
    int lastLevel = 0;  // the event's level after the last win

    // ---- Screens (scene objects named like the fields) ----
    Handle<Node> firstParent, firstTitlePivot, acceptBetParent, acceptBetPivot;
    Handle<Image> loseBackground;
    Color loseBackgroundColor{0.85f, 0.2f, 0.16f, 0.9f};
    Handle<Node> starterWaitParent, eventLoadingParent, leaveEventButton;
    Handle<Node> pauseChallangeParent, pauseFreeroamParent, freeroamParent;
    Handle<Node> finishedParent, finishedTextParent, finishedTotalParent, finishedTopLeftText,
        finishedCashPivot, continueButtonWidgetObject, finalButtonsParent,
        eventFinishedScalePivot, flashEvent, eventFailedParent, eventFailedButtonsParent,
        rewardedVideoGameplayButtonObject;
    Handle<Button> eventFinishedContinueButton;
    std::shared_ptr<AudioClip> threeClip, twoClip, oneClip, goClip;

    // ---- Operations ----
    void ActivateEventTriggerParent();
    void CancelEventTrigger();
    void ActivateAcceptBetParent();
    void DisableAcceptBetParent();
    void StartEvent();
    void CountDownChallenge();
    void FailedEvent();
    void FinishedEvent();
    void FinishedGameCoroutine(bool finished);
    void FinishedContinue();
    void RetryButton();
    void LeaveButton();
    void LeavePausedEvent();  // the pause screen's leave button: resume, then leave
    void CancelEvent();
    void SaveEvent();

    // Scene start: the marker of each event's stored level is placed under the events parent.
    void placeStoredMarkers();
    // The event level key of a marker ("TimeTrial" + "Level" + "1").
    static std::string levelKey(const EventProperties& ep);
    // Creates the marker of the event's current level under the events parent (false: none).
    static bool placeMarker(const std::string& type, const std::string& number);
    // The kind of the offered or running event ("" when none).
    std::string kind() const;
    // Shows the kind's dashboard (or hides them all with an empty kind).
    void showDashboard(const std::string& kind, bool shown);

    static void declare(Operations& ops);

private:
    Coroutine startSequence(std::string kind);
    Coroutine countdown();
    Coroutine resultSequence(bool finished);
    Coroutine continueSequence();
    Coroutine leaveSequence();
    void flashContinue();
    void applyPedal();
    void removeTimer();
    void showEventMarkers(bool shown);
    void setPauseVariant(bool challenge);
    std::string runningKind_;
};

}  // namespace mc
