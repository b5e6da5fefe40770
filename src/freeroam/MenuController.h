// MenuController: the drive controller of the free-roam scene. It holds the drive's car and its
// vehicle controller and owns the parts that run the drive, one per responsibility:
//   totals    distance ridden, drifted and jumped, and the saving of totals and drive record
//   pause     pause and resume over a frozen blurred frame, the pause screen, faders, exits
//   cameras   the vehicle camera modes
//   controls  steering method, sensitivities, gears, lights, aids, inputs, reset
//   zones     the zone switches of the world and the navigation arrow
//   pickups   the world's pickups and volumes and their overlays
//   scoring   drift, jump and cash-bonus scoring and the score pop-up
//   events    challenge events: offer, bet, start, countdown, result, continue, leave
//   course    the event kinds' courses, checkpoints, points and purchases
//   speedCameras  capture, too-slow and the promotion check
//   market    the diamond market in free roam and the free grants
// The scene and scripts reach the parts through this component's named operations.
#pragma once
#include "controls/DriveMenu.h"
#include "freeroam/ChallengeEvent.h"
#include "freeroam/EventCourse.h"
#include "freeroam/MarketDesk.h"
#include "freeroam/MenuCameras.h"
#include "freeroam/MenuControls.h"
#include "freeroam/PauseScreen.h"
#include "freeroam/MenuPickups.h"
#include "freeroam/MenuScoring.h"
#include "freeroam/MenuTotals.h"
#include "freeroam/MenuZones.h"
#include "freeroam/SpeedCameraCheck.h"
#include "platform/core/Component.h"

namespace mc {

class EventProperties;
class GamePlayManager;
class VehicleController;

class MenuController final : public Component, public DriveMenu {
    MC_COMPONENT(MenuController)
public:
    MenuController();
    MenuController(const MenuController& other);

    // ---- World and car ----
    Handle<GamePlayManager> gpm;  // set by the world set-up at creation
    Handle<VehicleController> drvController;
    float mileMultiplier = 1;
    float remainingDurability = 0;

    // ---- Events and speed cameras (written by the trigger handler) ----
    bool eventMenu = false;
    int eventLevel = 0;
    int eventLevelNoZero = 0;
    Handle<EventProperties> eventProperties;  // marker of the offered or running event
    Quat speedCameraRot{};
    float requiredSpeed = 0;
    int currentReward = 0;

    // ---- Parts ----
    MenuTotals totals;
    PauseScreen pause;
    MenuCameras cameras;
    MenuControls controls;
    MenuZones zones;
    MenuPickups pickups;
    MenuScoring scoring;
    ChallengeEvent events;  // challenge events from the offer to the result
    EventCourse course;     // what differs per event kind: courses, checkpoints, points
    SpeedCameraCheck speedCameras;
    MarketDesk market;  // the diamond market in free roam and the free grants

    // Keeps the visit: a cash bonus still pending is paid, then the distance totals and the
    // drive record are saved. Every way out of the scene and of the game runs it.
    void saveVisit();

    // ---- Engine hooks ----
    void visitHandles(HandleVisitor& v) override;
    // DriveMenu: the keyboard's and gamepad's menu keys.
    bool drivePaused() const override { return pause.paused; }
    void drivePause(bool paused) override { paused ? pause.PauseGame() : pause.PlayGame(); }
    void driveChangeCamera() override { cameras.ChangeCamera(); }
    void driveToggleHeadLights() override { controls.HeadLightsButton(); }
    void driveResetCar() override { controls.ResetCar(); }
    bool driveBackOut() override { return pause.backOut(); }
    void driveShiftGear(int step) override { step > 0 ? controls.GearUp() : controls.GearDown(); }
    void declareOperations(Operations& ops) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool pausedByOs) override;
    void onApplicationQuit() override;

private:
    void bindParts();
};

}  // namespace mc
