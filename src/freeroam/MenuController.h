// MenuController: the drive controller of the free-roam scene. It owns the drive: the car and
// its vehicle controller, the distance totals and their saving, pause and resume over a frozen
// blurred frame, the vehicle camera modes, the control set-up (steering method, sensitivities,
// gears, lights, aids, drift/grip), resetting the car, the scene exits and the zone switches of
// the world. Pickups and scoring are further operations of the same object (marked section).
//
// Sources by responsibility: MenuController.cpp (lifecycle, operation table, distance and
// saving), MenuControllerPause.cpp (pause, freeze frame, blur, faders, exits),
// MenuControllerCamera.cpp (camera modes), MenuControllerControls.cpp (steering method,
// sensitivities, gears, lights, aids, inputs, reset), MenuControllerZones.cpp (zone switches),
// MenuControllerPickups.cpp and MenuControllerScoring.cpp (pickups, triggers and scoring).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "freeroam/ChallengeEvent.h"
#include "freeroam/EventCourse.h"
#include "freeroam/MarketDesk.h"
#include "freeroam/SpeedCameraCheck.h"
#include "platform/core/Component.h"

namespace mc {

class AudioClip;
class AudioSource;
class BlurEffect;
class CarCollision;
class EventProperties;
class GamePlayManager;
class Image;
class Label;
class Slider;
class Texture;
class VehicleController;

class MenuController final : public Component {
    MC_COMPONENT(MenuController)
public:
    // ---- World and car ----
    Handle<GamePlayManager> gpm;  // set by the world set-up at creation
    Handle<VehicleController> drvController;
    Handle<Node> riderFigure;  // the child of the car carrying the rider animation

    // ---- Distance totals (km) ----
    Vec3 lastCarPosition{};
    Vec3 currentCarPosition{};
    float driveKM = 0;
    float driftKM = 0;
    float jumpKM = 0;
    float startedDriveKM = 0;
    float startedCarDriveKM = 0;
    float startedDriftKM = 0;
    float startedJumpKM = 0;
    float bestJump = 0;  // metres

    // ---- Camera ----
    std::string currentCameraMode;    // "TPS", "Inside", "Hood" or "Cinematic"
    int currentCameraModeNumber = 0;  // 0 chase, 1 inside, 2 hood
    int previousCinematicRandom = 0;
    static inline float defMinFOV = 0;  // chase field-of-view limits captured at creation
    static inline float defMaxFOV = 0;

    // ---- State ----
    bool headLightsOn = false;
    bool paused = false;
    bool eventMenu = false;
    CoroutineHandle freezeFrameCo;
    std::shared_ptr<Texture>
        gameplayRenderTexture;  // frozen background (reused while the size holds)
    float defaultRange = 0;
    float defaultCameraFar = 0;
    float mileMultiplier = 1;
    float remainingDurability = 0;
    int eventLevel = 0;
    int eventLevelNoZero = 0;

    // ---- Interface objects ----
    Handle<Node> gamePlayParent;
    Handle<Node> pauseParent;
    Handle<Node> pauseGeneralParent;
    Handle<Node> pauseSettingsParent;
    Handle<Node> pauseGeneralActivatedSprite;
    Handle<Node> pauseSettingsActivatedSprite;
    Handle<Node> topBarParent;
    Handle<Node> renderTexturePanel;
    Handle<Image> renderedTextureObject;
    Handle<Node> faderpanel;
    Handle<Node> sceneLoadFade;
    Handle<Node> fader;  // the start fader, removed by DestroyFader
    Handle<Node> faderEvent;
    Handle<Node> flashEventContinue;
    Handle<Node> arrowsControllerParent;
    Handle<Node> steeringControllerParent;
    Handle<Node> tiltControllerParent;
    Handle<Node> nosPivot;
    Handle<Node> eventTriggerParent;
    Handle<Node> finishedEventCinematicFade;
    Handle<Node> cinematicCameraPositionsParent;  // the world's cinematic camera positions
    Handle<AudioSource> musicAudioSource;
    Handle<BlurEffect> constantBlurEffect;
    // Settings tab of the pause screen (shows the stored values when it opens).
    Handle<Slider> arrowSensitivitySlider;
    Handle<Slider> steeringWheelSensitivitySlider;
    Handle<Slider> tiltSensitivitySlider;
    Handle<Label> controllerTypeLabel;
    Handle<Label> gearShiftingLabel;

    // ---- Operations: pause, saving, exits ----
    void PauseGame();
    void PlayGame();
    void OpenPauseSettings();
    void OpenPauseGeneral();
    void SaveCurrentValues();
    void UpdateDriveKM();
    void EnableCarSounds(bool enabledSources);
    void BackToGarageButton();
    void RestartGameButton();
    void DisableBlur();
    void DestroyFader();
    void DisableFaderPanel();

    // ---- Operations: cameras ----
    void ChangeCamera();
    void UseTPSCamera();
    void UseInsideCamera();
    void UseHoodCamera();
    void UseCinematicCamera();
    void ChangeCinematicCameraPosition();

    // ---- Operations: controls ----
    void ActivateArrowsController();
    void ActivateSteeringController();
    void ActivateTiltController();
    void SetArrowSensitivity();
    void SetSteeringWheelSensitivity();
    void SetTiltSensitivity();
    // Settings sliders (0..1): store the value under its key and apply it.
    void ArrowSensitivityChanged(float value);
    void SteeringWheelSensitivityChanged(float value);
    void TiltSensitivityChanged(float value);
    void ManualShiftingButton();
    void AutomaticShiftingButton();
    void GearUp();
    void GearDown();
    void HeadLightsButton();
    void EnableHeadLights();
    void DisableHeadLights();
    void AbsButton();
    void EspButton();
    void DriftGripButton();
    void ResetCarInputs();
    void StopCarForVisual();
    void ResetCar();

    // ---- Operations: zones of the world ----
    void DisableCity();
    void EnableCity();
    void DisablePort();
    void EnablePort();
    void DisableOffroad();
    void EnableOffroad();
    void DisableAirport();
    void EnableAirport();
    // Creates "Misc/NavArrow" pointing from the car to lookTarget.
    Node* InstantiateNavArrow(Node* lookTarget, Node* carPosition);

    // ---- pickups and scoring ----
    // Fields and operations of the trigger handler's dispatch, the pickups and the drift, jump
    // and cash-bonus scoring; implemented in MenuControllerPickups.cpp and
    // MenuControllerScoring.cpp.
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
    Handle<EventProperties> eventProperties;  // marker of the offered or running event
    Quat speedCameraRot{};
    float requiredSpeed = 0;
    int currentReward = 0;
    Handle<Node> fastEventObject;
    Handle<Node> crashFinishedSmoke;
    Handle<Node> gravitySoundObject;
    CoroutineHandle gravityCo;
    CoroutineHandle popupCo;
    std::shared_ptr<AudioClip> gravityUpClip, gravityDownClip;
    std::shared_ptr<AudioClip> boxImpactClip;   // scene content; no sound when unset
    std::shared_ptr<AudioClip> smallCrashClip;  // scene content; no sound when unset
    // What SaveGame already recorded during this visit (it adds only the rest).
    float savedGameDriftKM = 0;
    int savedGameCash = 0;
    float savedGameLevelPoints = 0;
    Handle<AudioSource> effectAudioSource;  // one-shot effect sounds (box impact ...)
    Handle<Node> scorePopupParent;
    Handle<Node> cashBonusParent;
    Handle<Node> bonusCashPivot;
    Handle<Node> doubleDriftParent;
    Handle<Node> diamondCollectParent;
    Handle<Node> diamondCollectPivot;
    Handle<Node> diamondVortex;
    Handle<Node> mapCollectedParent;
    Handle<Node> mapCollectedBackground;
    Handle<Node> lockedMapParent;
    Handle<Node> fastEventInfoParent;
    Handle<Node> shopEnterParent;
    Handle<Node> shopEnterPivot;
    Handle<Node> shopSceneOpenerButton;  // carries the entrance's SceneOpenerButton
    Handle<Node> gravityEffect;
    Handle<Node> generalCashParent;
    Handle<Node> generalCashPivot;
    Handle<Node> doubleScoreEffect;
    Handle<Node> repairedEffect;
    Handle<Node> tireCollectedEffect;
    Handle<Node> crashedWarningParent;

    // Per-frame steps (run by update in this order).
    void JumpStep();
    void DriftStep();
    void CashBonusStep();
    // A drift-end check (scheduled 1 s after a frame without drifting).
    void driftEndCheck();
    // Scoring.
    void FinishedScore();
    void FinishedJumpScore();
    void CashBonusAreaEnter();
    void CashBonusAreaExit();
    void CashBonusArea();
    void CollidedCar();
    void StartedScore();
    void DisableScorePopup();
    void SaveGame();
    // Triggers and pickups.
    void RestartZone(Node* point);
    void GeneralItem(std::string itemType, std::string itemID);
    void MapCollected();
    void DiamondCollect(std::string diamondID);
    void LockedMapInfo(std::string mapName);
    void DisableLockedMapInfo();
    void EventInfo(Node* eventPropertiesObject);
    void ShopTrigger(std::string shopName, bool stayingInside);
    void EnterNoGravityZone();
    void ExitNoGravityZone();
    void GeneralCash(int cash);
    void DoubleScoreTrigger(Node* trigger);
    void RepairCarTrigger(Node* trigger);
    void DisableEffects();
    void CrashedCarFinished();
    void RepairCar();
    void DisableGeneralCash();
    void DisableMapCollected();
    void DisableDiamond();
    void DisableGravityEffect();

    // ---- Owned parts: challenge events, their courses, speed cameras, the market ----
    // (each keeps a reference to this controller; the operation table forwards to them)
    ChallengeEvent events{*this};
    EventCourse course{*this};
    SpeedCameraCheck speedCameras{*this};
    MarketDesk market{*this};

    // ---- Engine hooks ----
    MC_HANDLES(gpm, drvController, riderFigure, gamePlayParent, pauseParent, pauseGeneralParent,
               pauseSettingsParent, pauseGeneralActivatedSprite, pauseSettingsActivatedSprite,
               topBarParent, renderTexturePanel, renderedTextureObject, faderpanel, sceneLoadFade,
               fader, faderEvent, flashEventContinue, arrowsControllerParent,
               steeringControllerParent, tiltControllerParent, nosPivot, eventTriggerParent,
               finishedEventCinematicFade, cinematicCameraPositionsParent, musicAudioSource,
               constantBlurEffect, arrowSensitivitySlider, steeringWheelSensitivitySlider,
               tiltSensitivitySlider, controllerTypeLabel, gearShiftingLabel, eventProperties,
               fastEventObject, crashFinishedSmoke, gravitySoundObject, effectAudioSource,
               scorePopupParent, cashBonusParent, bonusCashPivot, doubleDriftParent,
               diamondCollectParent, diamondCollectPivot, diamondVortex, mapCollectedParent,
               mapCollectedBackground, lockedMapParent, fastEventInfoParent, shopEnterParent,
               shopEnterPivot, shopSceneOpenerButton, gravityEffect, generalCashParent,
               generalCashPivot, doubleScoreEffect, repairedEffect, tireCollectedEffect,
               crashedWarningParent)
    void declareOperations(Operations& ops) override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool pausedByOs) override;

private:
    friend class ChallengeEvent;
    friend class EventCourse;
    friend class MarketDesk;
    Coroutine freezeFrame();
    Coroutine distanceSampling();
    Coroutine exitTo(std::string sceneName);
    Coroutine cinematicStep();
    void placeCameraUnder(Node* mount);
    void showCameraMounts(bool inside, bool hood);
    void showHeadLightFlares(bool shown);
    void showControlSet(int type, Vec3 nosPosition);
    void refreshSettingsTab();
    void zeroCarVelocity();
    void reapplyWheelFriction();
    Coroutine settleCar();
    bool baselinesLoaded_ = false;  // the stored totals were read (saving is allowed)
};

}  // namespace mc
