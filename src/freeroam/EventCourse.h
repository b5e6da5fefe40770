// EventCourse: the drive controller's part for what differs between the challenge kinds: the
// course loaded per kind, level and number and where the car starts, the checkpoint marker and
// its colours, laps, the parkour return and skip, street-show points, drift points and the
// wrong-way rule of drift checkpoint courses, and the diamond purchases during an event (extra
// time, double drift, checkpoint skip). ChallengeEvent runs the shared flow around it.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Color.h"
#include "freeroam/MenuPart.h"
#include "platform/core/Component.h"

namespace mc {

class CheckpointRotator;
class EventProperties;
class MenuController;
class SliderDecreaseValueOverTime;

class EventCourse final : public MenuPart {
public:
    static constexpr Color kTimeTrialColor{0, 1, 1, 0.2f};
    static constexpr Color kParkourColor{0.3f, 0, 1, 0.2f};
    static constexpr Color kDriftColor{0, 1, 0.1f, 0.2f};
    static constexpr Color kLastStretchColor{1, 0, 0, 0.1f};
    static constexpr float kFarAway = 1000000;
    static constexpr float kWrongWayMetres = 12;
    static constexpr float kPopupSeconds = 2;
    static constexpr float kDoubleDriftSeconds = 10;

    // ---- Checkpoint state ----
    Handle<Node> checkpointCollider;
    Handle<CheckpointRotator> cr;
    std::vector<Handle<Node>> checkpoints;
    int currentCheckpointNumber = 0;
    Handle<Node> lastCheckpointPosition;
    int currentLap = 0;
    Handle<Node> timeTrialParent, parkourParent, streetShowParent, driftExtremeParent;
    // ---- Points and the wrong way ----
    int smashPoints = 0;
    int tempSmashPoints = 0;
    int requiredPointsToComplete = 0;
    bool activateWrongWay = false;
    float closestDistance = kFarAway;
    float distanceFromCheckpoint = 0;
    float wrongWayDistance = 0;
    bool wrongWayStarted = false;
    bool wrongWay = false;
    int wrongWayCount = 0;
    Vec3 wrongWayStartedPosition{};
    CoroutineHandle smashPopupCo;

    // ---- Screens ----
    Handle<Node> timeTrialDashboardParent, parkourDashboardParent, streetShowDashboardParent,
        driftExtremeDashboardParent, timeTrialLapParent, timeTrialNoLapParent,
        driftExtremeTimeParent, driftExtremeCheckpointParent, smashPointParent, wrongWayParent,
        returnParkourButton, restartCarButton, returnParkourAdvisorParent, extraTimeParent,
        extraTimePivot, streetShowFinishParent, AddCoinPanel;
    Handle<SliderDecreaseValueOverTime> doubleDriftSliderDecrease;

    // ---- Operations ----
    void MoveCheckpointCollider();
    void StreetShowPointUp(int point);
    void StreetShowPointDown(int point);
    void SetStreetShowSliderValue();
    void SetDriftExtremeDashboard();
    void ReturnParkour();
    void FalledFromParkour();
    void ActivateReturnParkourAdvisor();
    void DisableReturnParkourAdvisor();
    void NextParkourCheckpoint();
    void ExtraTime();
    void ExtraTimeSmash();
    void DoubleDrift();
    void OpenMarket();
    void DisableExtraTimeParent();
    // The wrong-way step of the per-frame update.
    void WrongWayStep();

    // Start-sequence step 3: loads the kind's course and places the car (false: no course
    // template, the event cannot run).
    bool setUp(const EventProperties& ep);
    // Go step of the drift kind.
    void driftGo(const EventProperties& ep);
    // The course resource path of a kind, level and number.
    static std::string coursePath(const std::string& kind, int level, const std::string& number);
    // Removes the course of a kind and the checkpoint marker.
    void removeCourse(const std::string& kind);
    void removeCheckpointMarker();
    void hideCheckpointMarker();
    // Ends the drift-event mode (drift friction off, wrong way off and its sign hidden).
    void endDriftMode();
    Handle<Node>& courseOf(const std::string& kind);
    int checkpointCount() const { return static_cast<int>(checkpoints.size()); }

    static void declare(Operations& ops);

private:
    bool createCourse(const EventProperties& ep, const std::string& kind, bool shadowsOnly);
    void placeMarkerAt(int k);
    void placeCar(Node* at, float raise = 0);
    bool buyWithDiamond();
    void showExtraTime();
    void addTime(float seconds);
    Coroutine smashPopup();
    Coroutine doubleDrift();
    std::string markerPath_;  // template of the checkpoint marker made last
};

}  // namespace mc
