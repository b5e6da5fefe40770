// The "Freeroam" scene builder. Index: run-wide settings · world and sky · controller object ·
// interface canvases and their tweens · music.
#include "freeroam/PickupAdapter.h"
#include "freeroam/FreeroamScene.h"
#include <string>
#include "controls/DrivingControls.h"
#include "freeroam/DriveHud.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TweenPlayer.h"
#include "platform/drivers/Launcher.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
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
}

// ---- lookup by node name ----
Node* named(Node* root, const char* name) {
    Node* n = root ? root->findDeep(name) : nullptr;
    if (!n) Log::missing(std::string("scene node \"") + name + "\"");
    return n;
}
template <class T>
T* componentOf(Node* root, const char* name) {
    Node* n = named(root, name);
    T* c = n ? n->getComponent<T>() : nullptr;
    if (n && !c) Log::missing(std::string("component on \"") + name + "\"");
    return c;
}

Node* placeTemplate(const char* path) {
    const Node* t = Resources::loadTemplate(path);
    return t ? instantiate(t) : nullptr;
}

// ---- interface tweens (played in real time: the pause stops game time) ----
void alphaTween(Node* n, float from, float to, float seconds, bool onEnable = false, const char* completeOp = nullptr,
                Node* completeTarget = nullptr) {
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
    g.carStartPositionMain = named(world, "carStartPositionMain");
    g.eventsParent = named(world, "eventsParent");
    g.detailAreasParent = named(world, "detailAreasParent");
    g.directionalLight = componentOf<Light>(world, "directionalLight");
    g.directinalLightLensFlare = componentOf<LensFlare>(world, "directinalLightLensFlare");
    g.cityParent = named(world, "cityParent");
    g.portParent = named(world, "portParent");
    g.airportParent = named(world, "airportParent");
    g.cityAirportConnection = named(world, "cityAirportConnection");
    g.cityOffroadConnection = named(world, "cityOffroadConnection");
    g.airportOffroadConnection = named(world, "airportOffroadConnection");
    g.portCityConnection = named(world, "portCityConnection");
    g.cityDetailsParent = named(world, "cityDetailsParent");
    g.trafficManager = named(world, "trafficManager");
}

void wireInterface(MenuController& m, DriveHud& hud, Node* hudCanvas, Node* pause, Node* faders) {
    m.gamePlayParent = named(hudCanvas, "gamePlayParent");
    m.renderTexturePanel = named(hudCanvas, "renderTexturePanel");
    m.renderedTextureObject = componentOf<Image>(hudCanvas, "renderedTextureObject");
    m.arrowsControllerParent = named(hudCanvas, "arrowsControllerParent");
    m.steeringControllerParent = named(hudCanvas, "steeringControllerParent");
    m.tiltControllerParent = named(hudCanvas, "tiltControllerParent");
    m.nosPivot = named(hudCanvas, "nosPivot");
    m.eventTriggerParent = named(hudCanvas, "eventTriggerParent");
    m.pauseParent = named(pause, "pauseParent");
    m.pauseGeneralParent = named(pause, "pauseGeneralParent");
    m.pauseSettingsParent = named(pause, "pauseSettingsParent");
    m.pauseGeneralActivatedSprite = named(pause, "pauseGeneralActivatedSprite");
    m.pauseSettingsActivatedSprite = named(pause, "pauseSettingsActivatedSprite");
    m.topBarParent = named(pause, "topBarParent");
    m.arrowSensitivitySlider = componentOf<Slider>(pause, "arrowSensitivitySlider");
    m.steeringWheelSensitivitySlider = componentOf<Slider>(pause, "steeringWheelSensitivitySlider");
    m.tiltSensitivitySlider = componentOf<Slider>(pause, "tiltSensitivitySlider");
    m.controllerTypeLabel = componentOf<Label>(pause, "controllerTypeLabel");
    m.gearShiftingLabel = componentOf<Label>(pause, "gearShiftingLabel");
    m.faderpanel = named(faders, "faderpanel");
    m.sceneLoadFade = named(faders, "sceneLoadFade");
    m.fader = named(faders, "fader");
    m.faderEvent = named(faders, "faderEvent");
    m.flashEventContinue = named(faders, "flashEventContinue");
    m.finishedEventCinematicFade = named(faders, "finishedEventCinematicFade");

    hud.speedLabel = componentOf<Label>(hudCanvas, "speedLabel");
    hud.speedUnitLabel = componentOf<Label>(hudCanvas, "speedUnitLabel");
    hud.gearLabel = componentOf<Label>(hudCanvas, "gearLabel");
    hud.nitroBar = componentOf<ProgressBar>(hudCanvas, "nitroBar");
    hud.coinsLabel = componentOf<Label>(hudCanvas, "coinsLabel");
    hud.cashLabel = componentOf<Label>(hudCanvas, "cashLabel");
    hud.diamondLabel = componentOf<Label>(hudCanvas, "diamondLabel");
    hud.cameraModeLabel = componentOf<Label>(hudCanvas, "cameraModeLabel");
    hud.topBarCoinsLabel = componentOf<Label>(pause, "topBarCoinsLabel");
    hud.topBarCashLabel = componentOf<Label>(pause, "topBarCashLabel");
    hud.topBarDiamondLabel = componentOf<Label>(pause, "topBarDiamondLabel");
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
        menu->cinematicCameraPositionsParent = named(world, "cinematicCameraPositionsParent");
    }
    sky->sun = gpm->directionalLight.get();

    Node* hudCanvas = placeTemplate("UI/FreeroamHud");
    Node* pause = placeTemplate("UI/FreeroamPause");
    Node* faders = placeTemplate("UI/FreeroamFaders");
    auto* hud = (hudCanvas ? hudCanvas : controller)->addComponent<DriveHud>();
    hud->menuController = menu;
    wireInterface(*menu, *hud, hudCanvas, pause, faders);
    // The on-screen controls, pedals and the keyboard and gamepad input fill the HUD.
    if (Node* driving = menu->gamePlayParent.get()) buildDrivingControls(driving);

    alphaTween(menu->topBarParent.get(), 0, 1, 0.25f);
    alphaTween(menu->pauseParent.get(), 0, 1, 0.25f);
    alphaTween(menu->sceneLoadFade.get(), 0, 1, 0.3f);
    alphaTween(menu->finishedEventCinematicFade.get(), 1, 0, 1.0f);
    // The start fader clears the view once and then removes itself.
    alphaTween(menu->fader.get(), 1, 0, 0.6f, true, "DestroyFader", controller);

    Node* music = Node::create("musicAudioSource");
    auto* source = music->addComponent<AudioSource>();
    source->clip = Resources::load<AudioClip>("Audios/FreeroamMusic");
    source->loop = true;
    source->volume = 0.5f;
    source->playOnAwake = true;
    menu->musicAudioSource = source;
}

}  // namespace

void registerFreeroamScene() {
    // The driving controls' components and sprites, used by the HUD's control layouts.
    registerControlComponents();
    SceneManager::registerScene("Freeroam", buildFreeroamScene);
}

}  // namespace mc
