// GamePlayManager: prepares the free-roam world when the scene is created (car, camera, cash
// pickups, traffic), applies the day or night look of the city when the scene starts and keeps
// it following the sky's clock every frame. It holds the zones and connection pieces that the
// drive controller's zone switches show and hide.
#pragma once
#include <memory>
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class LensFlare;
class Light;
class Material;
class MenuController;
class Sky;
class Texture;
class VehicleController;

class GamePlayManager final : public Component {
    MC_COMPONENT(GamePlayManager)
public:
    static constexpr float kMainCameraFar = 500.0f;
    static constexpr float kDayFlareBrightness = 0.5f;
    static constexpr float kNightFlareBrightness = 0.2f;

    Handle<MenuController> menuController;
    Handle<Node> carStartPositionMain;
    Handle<VehicleController> drv_controller;
    Handle<Node> eventsParent;
    Handle<Node> cashParent;
    std::vector<Handle<Node>> detailAreas;
    Handle<Node> detailAreasParent;
    Handle<Light> directionalLight;
    Handle<LensFlare> directinalLightLensFlare;
    Handle<Sky> skyClock;
    std::shared_ptr<Material> mainBuildingMaterial;
    std::shared_ptr<Texture> mainBuildingAtlasDay;
    std::shared_ptr<Texture> mainBuildingAtlasNight;
    std::vector<Handle<Node>> nightObjects;
    bool nightTime = false;
    Handle<Node> cityParent;
    Handle<Node> portParent;
    Handle<Node> airportParent;
    Handle<Node> offroadParent;  // created on first use
    Handle<Node> cityAirportConnection;
    Handle<Node> cityOffroadConnection;
    Handle<Node> airportOffroadConnection;
    Handle<Node> portCityConnection;
    Handle<Node> cityDetailsParent;
    Handle<Node> trafficManager;
    Handle<Node> trafficSpawnerObject;

    // The day look (day atlas, flare 0.5, night objects hidden) or the night look.
    void ApplyDayLook();
    void ApplyNightLook();
    // A zone that does not exist counts as hidden.
    static bool shown(const Handle<Node>& zone);
    static void show(const Handle<Node>& piece, bool shown);
    // Traffic runs in this scene visit (its scene object was kept).
    bool trafficRuns() const;
    void setTrafficCarsVisible(bool visible);

    MC_HANDLES(menuController, carStartPositionMain, drv_controller, eventsParent, cashParent,
               detailAreas, detailAreasParent, directionalLight, directinalLightLensFlare, skyClock,
               nightObjects, cityParent, portParent, airportParent, offroadParent,
               cityAirportConnection, cityOffroadConnection, airportOffroadConnection,
               portCityConnection, cityDetailsParent, trafficManager, trafficSpawnerObject)
    int runOrder() const override { return -10; }  // before the drive controller
    void awake() override;
    void start() override;
    void update() override;

private:
    void collectDetailAreas();
    void applyLook(bool night);
};

}  // namespace mc
