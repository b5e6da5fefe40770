// The "Freeroam" scene builder. Index: run-wide settings · world and sky · controller object ·
// interface canvases and their tweens · music.
#include "freeroam/PickupAdapter.h"
#include "freeroam/FreeroamScene.h"
#include <string>
#include "controls/DrivingControls.h"
#include "controls/GameScene.h"
#include "freeroam/DriveHud.h"
#include "freeroam/DisableObjectButton.h"
#include "freeroam/EventOverlay.h"
#include "freeroam/MarketParent.h"
#include "freeroam/SliderDecreaseValueOverTime.h"
#include "controls/MirrorCam.h"
#include "freeroam/FreeroamAuxCameras.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "freeroam/RideHint.h"
#include "freeroam/TopSpeedRecorder.h"
#include "platform/core/NodeWiring.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplatePlacement.h"
#include "platform/core/TweenHelpers.h"
#include "platform/core/LaunchRegistry.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "profile/TheManager.h"
#include "shell/ShellTexts.h"

namespace mc {

namespace {

constexpr float kMilesPerKilometre = 0.621371f;
constexpr float kFirstVisitHour = 12.0f;
bool firstVisitOfRun = true;

// ---- run-wide settings ----
void prepareRun() {
    // A fresh profile rides the first bike, however the scene was entered.
    if (Prefs::getInt("GameStatus") == 0) TheManager::PrepareGarageFirstRun();
    const bool miles = Prefs::getString("DistanceUnit") == "Mile";
    TheManager::mileMultiplier = miles ? kMilesPerKilometre : 1.0f;
    TheManager::currentDistanceUnit = miles ? "MI" : "KM";
    TheManager::currentSpeedUnit = miles ? "MPH" : "KM/H";
    const bool trafficOption = LaunchRegistry::options().traffic;
    // The traffic flag is the one the level choice or the garage's drive buttons set before
    // loading; --traffic turns it on for a run started here.
    if (firstVisitOfRun) TheManager::theGameHour = kFirstVisitHour;
    if (trafficOption) TheManager::trafficMode = true;
    firstVisitOfRun = false;
    std::string map = TheManager::storedName("LastMap");
    TheManager::currentMapID = map.empty() ? "010" : map;
    // The stored graphics level (low, medium, high) sets shadows, ambient occlusion and resolution.
    QualitySettings::setLevel(TheManager::currentGraphicsLevel());
}

// ---- interface tweens (played in real time: the pause stops game time) ----
TweenSetup interfaceFade(float from, float to, float seconds) {
    TweenSetup s;
    s.from = {from, 0, 0, 0};
    s.to = {to, 0, 0, 0};
    s.duration = seconds;
    s.realTime = true;
    s.ease = Ease::OutCubic;
    return s;
}

// ---- the scene ----
void wireWorld(GamePlayManager& g, Node* world) {
    MC_WIRE(world, g.carStartPositionMain, g.eventsParent, g.detailAreasParent, g.directionalLight,
            g.directinalLightLensFlare, g.cityParent, g.portParent, g.airportParent,
            g.cityAirportConnection, g.cityOffroadConnection, g.airportOffroadConnection,
            g.portCityConnection, g.cityDetailsParent, g.trafficManager);
}

void wireInterface(MenuController& m, DriveHud& hud, Node* hudCanvas, Node* pause, Node* faders) {
    MC_WIRE(hudCanvas, m.pause.gamePlayParent, m.pause.renderTexturePanel,
            m.pause.renderedTextureObject, m.controls.arrowsControllerParent,
            m.controls.steeringControllerParent, m.controls.tiltControllerParent,
            m.controls.nosPivot);
    MC_WIRE(pause, m.pause.pauseParent, m.pause.pauseGeneralParent, m.pause.pauseSettingsParent,
            m.pause.pauseGeneralActivatedSprite, m.pause.pauseSettingsActivatedSprite,
            m.pause.topBarParent, m.pause.arrowSensitivitySlider,
            m.pause.steeringWheelSensitivitySlider, m.pause.tiltSensitivitySlider,
            m.pause.controllerTypeLabel, m.pause.gearShiftingLabel, m.pause.volumeSlider,
            m.pause.graphicsLevelLabel, m.pause.distanceUnitLabel, m.pause.quitConfirmParent);
    MC_WIRE(faders, m.pause.faderpanel, m.pause.sceneLoadFade, m.pause.fader, m.pause.faderEvent,
            m.pause.flashEventContinue, m.cameras.finishedEventCinematicFade);

    MC_WIRE(hudCanvas, hud.speedLabel, hud.speedUnitLabel, hud.gearLabel, hud.nitroBar,
            hud.coinsLabel, hud.cashLabel, hud.diamondLabel, hud.cameraModeLabel, hud.gearUpButton,
            hud.gearDownButton);
    MC_WIRE(pause, hud.topBarCoinsLabel, hud.topBarCashLabel, hud.topBarDiamondLabel);
}

// The challenge events' and speed cameras' interface, and the pause screen's two variants.
void wireEvents(MenuController& m, Node* overlay, Node* hudCanvas, Node* pause) {
    ChallengeEvent& e = m.events;
    EventCourse& c = m.course;
    SpeedCameraCheck& s = m.speedCameras;
    MC_WIRE(overlay, m.pause.eventTriggerParent, e.firstParent, e.firstTitlePivot,
            e.acceptBetParent, e.acceptBetPivot, e.loseBackground, e.starterWaitParent,
            e.eventLoadingParent, e.leaveEventButton, e.freeroamParent, e.finishedParent,
            e.finishedTextParent, e.finishedTotalParent, e.finishedTopLeftText, e.finishedCashPivot,
            e.continueButtonWidgetObject, e.finalButtonsParent, e.eventFinishedScalePivot,
            e.flashEvent, e.eventFailedParent, e.eventFailedButtonsParent,
            e.rewardedVideoGameplayButtonObject, e.eventFinishedContinueButton);
    MC_WIRE(pause, e.pauseChallangeParent, e.pauseFreeroamParent);
    if (overlay) m.pause.eventOverlay = overlay->getComponent<Canvas>();
    MC_WIRE(overlay, c.timeTrialDashboardParent, c.parkourDashboardParent,
            c.streetShowDashboardParent, c.driftExtremeDashboardParent, c.timeTrialLapParent,
            c.timeTrialNoLapParent, c.driftExtremeTimeParent, c.driftExtremeCheckpointParent,
            c.smashPointParent, c.wrongWayParent, c.returnParkourButton,
            c.returnParkourAdvisorParent, c.extraTimeParent, c.extraTimePivot,
            c.streetShowFinishParent, c.AddCoinPanel, c.doubleDriftSliderDecrease);
    MC_WIRE(overlay, s.speedCapturedParent, s.flash, s.tooSlowParent, s.tooSlowBackground,
            s.tooSlowBackEffect, s.tooSlowCapturedPivot, s.tooSlowRequiredPivot, s.tooSlowText,
            s.nextLevelParent);
    // The car reset button of the HUD stands back while a parkour course offers its return.
    if (hudCanvas) c.restartCarButton = wiring::named(hudCanvas, "restartCarButton");
    // The add-currency panel's close button closes the whole panel, not just its window.
    if (Node* close = overlay ? overlay->findDeep("closeAddCoinButton") : nullptr)
        if (auto* b = close->getComponent<DisableObjectButton>())
            b->objectToDisable = c.AddCoinPanel;
    if (overlay)
        if (auto* eo = overlay->getComponent<EventOverlay>()) {
            eo->menuController = &m;
            eo->liftScreens();
        }
}

void buildFreeroamScene() {
    prepareRun();

    Node* world = placeTemplate("World/Freeroam");
    attachWorldTriggers(world);
    Node* skyNode = Node::create("skyClock");
    Sky* sky = skyNode->addComponent<Sky>();
    sky->hour = TheManager::theGameHour;

    Node* controller = Node::create("MenuController");
    auto* gpm = controller->addComponent<GamePlayManager>();
    auto* menu = controller->addComponent<MenuController>();
    controller->addComponent<TopSpeedRecorder>();
    // The menu shell's in-game panel and its integrator (which leaves the inputs to the free-roam
    // controls below).
    Node::create("GameScene")->addComponent<GameScene>()->menuController = menu;
    gpm->menuController = menu;
    gpm->skyClock = sky;
    if (world) {
        wireWorld(*gpm, world);
        MC_WIRE(world, menu->cameras.cinematicCameraPositionsParent);
    }
    sky->sun = gpm->directionalLight.get();

    Node* hudCanvas = placeTemplate("UI/FreeroamHud");
    Node* pause = placeTemplate("UI/FreeroamPause");
    Node* faders = placeTemplate("UI/FreeroamFaders");
    auto* hud = (hudCanvas ? hudCanvas : controller)->addComponent<DriveHud>();
    if (hudCanvas) {
        auto* hint = hudCanvas->addComponent<RideHint>();
        MC_WIRE(hudCanvas, hint->rideHint);
    }
    hud->menuController = menu;
    wireInterface(*menu, *hud, hudCanvas, pause, faders);
    wireEvents(*menu, placeTemplate("UI/EventOverlay"), hudCanvas, pause);
    // The layouts are written in English; the captions follow the interface language.
    for (Node* layout : {hudCanvas, pause}) ShellTexts::Localize(layout);
    // The run's diamond market (hidden; it outlives the scene, so the garage can open it too).
    MarketParent::ensure();
    Node* auxCameras = buildFreeroamAuxCameras(hudCanvas);
    MC_WIRE(hudCanvas, menu->cameras.rearViewMirror);
    MC_WIRE(auxCameras, menu->cameras.mirrorCam);
    // The on-screen controls, pedals and the keyboard and gamepad input fill the HUD.
    if (Node* driving = menu->pause.gamePlayParent.get()) buildDrivingControls(driving);

    addTween<TweenAlpha>(menu->pause.topBarParent.get(), interfaceFade(0, 1, 0.25f));
    addTween<TweenAlpha>(menu->pause.pauseParent.get(), interfaceFade(0, 1, 0.25f));
    addTween<TweenAlpha>(menu->pause.sceneLoadFade.get(), interfaceFade(0, 1, 0.3f));
    addTween<TweenAlpha>(menu->cameras.finishedEventCinematicFade.get(), interfaceFade(1, 0, 1.0f));
    // The start fader clears the view once and then removes itself.
    TweenSetup clear = interfaceFade(1, 0, 0.6f);
    clear.playOnEnable = true;
    clear.completeOp = "DestroyFader";
    clear.completeTarget = controller;
    addTween<TweenAlpha>(menu->pause.fader.get(), clear);

    Node* music = Node::create("musicAudioSource");
    auto* source = music->addComponent<AudioSource>();
    source->clip = Resources::load<AudioClip>("Audios/FreeroamMusic");
    source->loop = true;
    source->volume = 0.5f;
    source->playOnAwake = true;
    menu->pause.musicAudioSource = source;
}

}  // namespace

void registerFreeroamScene() { SceneManager::registerScene("Freeroam", buildFreeroamScene); }

}  // namespace mc
