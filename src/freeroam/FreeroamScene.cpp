// The "Freeroam" scene builder. Index: run-wide settings · world and sky · controller object ·
// interface canvases and their tweens · music.
#include "freeroam/PickupAdapter.h"
#include "freeroam/FreeroamScene.h"
#include <string>
#include "controls/DrivingControls.h"
#include "freeroam/DriveHud.h"
#include "controls/MirrorCam.h"
#include "freeroam/FreeroamAuxCameras.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "freeroam/NodeWiring.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TweenPlayer.h"
#include "platform/drivers/Launcher.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/Sky.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Slider.h"
#include "profile/TheManager.h"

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
    const bool trafficOption = Launcher::options().traffic;
    if (firstVisitOfRun) {
        TheManager::theGameHour = kFirstVisitHour;
        TheManager::trafficMode = trafficOption;
    } else if (!trafficOption) {
        TheManager::trafficMode = false;
    }
    firstVisitOfRun = false;
    std::string map = TheManager::storedName("LastMap");
    TheManager::currentMapID = map.empty() ? "010" : map;
    // The stored graphics level (low, medium, high) sets shadows, ambient occlusion and resolution.
    QualitySettings::setLevel(TheManager::currentGraphicsLevel());
}

Node* placeTemplate(const char* path) {
    const Node* t = Resources::loadTemplate(path);
    return t ? instantiate(t) : nullptr;
}

// ---- interface tweens (played in real time: the pause stops game time) ----
void alphaTween(Node* n, float from, float to, float seconds, bool onEnable = false,
                const char* completeOp = nullptr, Node* completeTarget = nullptr) {
    if (!n) return;
    auto* t = n->addComponent<TweenAlpha>();
    t->spec.from = {from, 0, 0, 0};
    t->spec.to = {to, 0, 0, 0};
    t->spec.duration = seconds;
    t->spec.realTime = true;
    t->spec.ease = Ease::OutCubic;
    t->playOnEnable = onEnable;
    if (completeOp) {
        t->spec.completeOp = completeOp;
        t->spec.completeTarget = completeTarget;
    }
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
            m.controls.nosPivot, m.pause.eventTriggerParent);
    MC_WIRE(pause, m.pause.pauseParent, m.pause.pauseGeneralParent, m.pause.pauseSettingsParent,
            m.pause.pauseGeneralActivatedSprite, m.pause.pauseSettingsActivatedSprite,
            m.pause.topBarParent, m.pause.arrowSensitivitySlider,
            m.pause.steeringWheelSensitivitySlider, m.pause.tiltSensitivitySlider,
            m.pause.controllerTypeLabel, m.pause.gearShiftingLabel);
    MC_WIRE(faders, m.pause.faderpanel, m.pause.sceneLoadFade, m.pause.fader, m.pause.faderEvent,
            m.pause.flashEventContinue, m.cameras.finishedEventCinematicFade);

    MC_WIRE(hudCanvas, hud.speedLabel, hud.speedUnitLabel, hud.gearLabel, hud.nitroBar,
            hud.coinsLabel, hud.cashLabel, hud.diamondLabel, hud.cameraModeLabel);
    MC_WIRE(pause, hud.topBarCoinsLabel, hud.topBarCashLabel, hud.topBarDiamondLabel);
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
    hud->menuController = menu;
    wireInterface(*menu, *hud, hudCanvas, pause, faders);
    Node* auxCameras = buildFreeroamAuxCameras(hudCanvas);
    MC_WIRE(hudCanvas, menu->cameras.rearViewMirror);
    MC_WIRE(auxCameras, menu->cameras.mirrorCam);
    // The on-screen controls, pedals and the keyboard and gamepad input fill the HUD.
    if (Node* driving = menu->pause.gamePlayParent.get()) buildDrivingControls(driving);

    alphaTween(menu->pause.topBarParent.get(), 0, 1, 0.25f);
    alphaTween(menu->pause.pauseParent.get(), 0, 1, 0.25f);
    alphaTween(menu->pause.sceneLoadFade.get(), 0, 1, 0.3f);
    alphaTween(menu->cameras.finishedEventCinematicFade.get(), 1, 0, 1.0f);
    // The start fader clears the view once and then removes itself.
    alphaTween(menu->pause.fader.get(), 1, 0, 0.6f, true, "DestroyFader", controller);

    Node* music = Node::create("musicAudioSource");
    auto* source = music->addComponent<AudioSource>();
    source->clip = Resources::load<AudioClip>("Audios/FreeroamMusic");
    source->loop = true;
    source->volume = 0.5f;
    source->playOnAwake = true;
    menu->pause.musicAudioSource = source;
}

}  // namespace

void registerFreeroamScene() {
    // The driving controls' components and sprites, used by the HUD's control layouts.
    registerControlComponents();
    SceneManager::registerScene("Freeroam", buildFreeroamScene);
}

}  // namespace mc
