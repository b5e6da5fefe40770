// GamePlayManager: world set-up at creation, the day/night look at start and its per-frame
// follow-up, and the small helpers the zone switches use.
#include "freeroam/GamePlayManager.h"
#include "controls/VehicleHandling.h"
#include "freeroam/CarCollision.h"
#include "freeroam/MenuController.h"
#include "platform/core/Log.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "platform/services/Sky.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/TrafficSystem.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
constexpr const char* kDayShader = "Mobile/DiffuseCustom";
constexpr const char* kNightShader = "Legacy Shaders/Self-Illumin/Diffuse";
}  // namespace

bool GamePlayManager::shown(const Handle<Node>& zone) {
    Node* n = zone.get();
    return n && n->activeSelf();
}

void GamePlayManager::show(const Handle<Node>& piece, bool visible) {
    if (Node* n = piece.get()) n->setActive(visible);
}

bool GamePlayManager::trafficRuns() const {
    return TheManager::trafficMode && trafficManager.get() && !trafficManager->destroyRequested();
}

void GamePlayManager::setTrafficCarsVisible(bool visible) {
    if (!trafficRuns()) return;
    if (auto* ts = trafficManager->getComponent<TrafficSystem>()) ts->setCarsVisible(visible);
}

void GamePlayManager::collectDetailAreas() {
    nightObjects.clear();
    // Every object tagged "no", also those inside zones that start hidden.
    for (Node* root : Node::roots())
        root->visit(true, [&](const Node& n) {
            if (n.compareTag("no")) nightObjects.emplace_back(const_cast<Node*>(&n));
            return true;
        });
    if (detailAreas.empty())
        if (Node* parent = detailAreasParent.get())
            for (Node* area : parent->children()) detailAreas.emplace_back(area);
    for (auto& area : detailAreas)
        if (Node* a = area.get(); a && a->childCount() > 0) a->child(0)->setActive(false);
}

void GamePlayManager::awake() {
    // 1. Night objects and detail areas.
    collectDetailAreas();
    // 2. Game-wide state of a free-roam scene.
    TheManager::currentScene = "Gameplay";
    TheManager::menu = false;
    TheManager::driftExtremeMode = false;
    TheManager::driftMode = false;
    Time::setTimeScale(1);
    // 3. The car at its start point, with its sounds on.
    if (Node* start = carStartPositionMain.get())
        TheManager::CreateCarForGamePlay(start);
    else
        Log::missing("carStartPositionMain of GamePlayManager");
    drv_controller = TheManager::drv_controller.get();
    // The car's trigger handler and the game's handling rules ride on the built car.
    CarCollision::install(TheManager::carObject.get());
    if (VehicleController* vc = drv_controller.get()) VehicleHandling::attachTo(*vc);
    TheManager::EnableCarSounds(true);
    // 4. Event markers live under eventsParent.
    TheManager::currentEventParent = eventsParent.get();
    // 5. The cash pickups of this visit.
    if (const Node* cash = Resources::loadTemplate("CashParents/0"))
        cashParent = instantiate(cash, Vec3{0, 0, 0}, Quat{});
    // 6. The world camera; the blob shadow is left to the sun's soft shadows where the graphics
    // level draws them, and stays under the bike where it does not.
    Camera* cam = nullptr;
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        cam = rig->camera.get();
        if (!cam) cam = rig->node()->getComponentInChildren<Camera>(true);
    }
    TheManager::mainGamePlayCam = cam;
    if (CarKeeper* keeper = TheManager::carKeeper.get())
        if (Node* shadow = keeper->shadowProjector.get())
            shadow->setActive(!QualitySettings::shadows());
    if (Light* sun = directionalLight.get()) sun->shadows = true;
    // 7. Far clipping of the world camera.
    if (cam) cam->farClip = kMainCameraFar;
    MenuController* mc = menuController.get();
    if (mc) mc->zones.defaultCameraFar = kMainCameraFar;
    // 8. Hand-over to the drive controller.
    TheManager::menuController = mc;
    if (mc) mc->gpm = this;
    TheManager::cameraPosition = cam ? cam->node() : nullptr;
    // 9. Traffic follows the car, or is removed for this visit.
    if (TheManager::trafficMode) {
        const Node* spawner = Resources::loadTemplate("Misc/TrafficSpawner");
        if (Node* car = TheManager::carObject.get(); spawner && car) {
            Node* s = instantiate(spawner, car);
            s->transform().setLocalPosition({0, 0, 0});
            trafficSpawnerObject = s;
        }
    } else if (Node* traffic = trafficManager.get()) {
        destroy(traffic);
    }
}

void GamePlayManager::start() {
    // 1. Wheel sub-stepping: 12 steps below 5 m/s, 15 above.
    if (VehicleController* vc = drv_controller.get())
        for (auto& w : vc->wheelColliders)
            if (WheelCollider* wc = w.get()) wc->configureVehicleSubsteps(5, 12, 15);
    // 2. The hour carried over from the previous scene.
    Sky* sky = skyClock.get();
    if (!sky) return;
    sky->setHour(TheManager::theGameHour);
    // 3./4. The look of that hour.
    applyLook(sky->isNight());
}

void GamePlayManager::update() {
    if (LensFlare* flare = directinalLightLensFlare.get())
        if (Light* sun = directionalLight.get()) flare->color = sun->color;
    Sky* sky = skyClock.get();
    if (!sky) return;
    if (sky->isNight() && !nightTime) {
        ApplyNightLook();
        nightTime = true;
    } else if (sky->isDay() && nightTime) {
        ApplyDayLook();
        nightTime = false;
    }
}

void GamePlayManager::ApplyDayLook() { applyLook(false); }
void GamePlayManager::ApplyNightLook() { applyLook(true); }

void GamePlayManager::applyLook(bool night) {
    if (!mainBuildingMaterial)
        mainBuildingMaterial = Resources::load<Material>("Misc/MainBuildingMaterial");
    std::shared_ptr<Texture>& atlas = night ? mainBuildingAtlasNight : mainBuildingAtlasDay;
    if (!atlas)
        atlas = Resources::load<Texture>(night ? "Misc/MainBuildingAtlasNight"
                                               : "Misc/MainBuildingAtlasDay");
    if (Material* m = mainBuildingMaterial.get()) {
        if (atlas) m->setMainTexture(atlas);
        m->setShader(night ? kNightShader : kDayShader);
    }
    if (LensFlare* flare = directinalLightLensFlare.get())
        flare->brightness = night ? kNightFlareBrightness : kDayFlareBrightness;
    for (auto& obj : nightObjects)
        if (Node* n = obj.get()) n->setActive(night);
}

}  // namespace mc
