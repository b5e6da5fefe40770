// TheManager: the game-wide state that lives for the whole run, as a static class: profile
// accessors and first-run preparation, experience points, leagues and prices, the performance
// model, car assembly from a template plus the stored configuration, the shared paint materials
// and the tween restart helpers.
//
// Sources by responsibility: TheManagerProfile.cpp (accessors, first run, configuration
// defaults, tween helpers), TheManagerLeagues.cpp (experience, leagues, prices),
// TheManagerPerformance.cpp (performance model), TheManagerAssembly.cpp (building cars),
// TheManagerParts.cpp (materials, colours, lights and sounds of the built car).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "platform/core/Handle.h"

namespace mc {

class AudioSource;
class Camera;
class Component;
class Light;
class Material;
class Node;
class StockCarProperties;
class CarKeeper;
class PartKeeperSimple;
class VehicleCamera;
class VehicleController;

class TheManager {
public:
    TheManager() = delete;

    // ---- Game-wide flags ----
    static inline bool menu = false;
    static inline std::string currentScene;
    static inline bool trafficMode = false;
    static inline bool driftMode = false;
    static inline bool driftExtremeMode = false;
    static inline float theGameHour = 0;
    // 1 for kilometres, 0.621371 for miles (display only). Starts at 1 so that a run that never
    // passes the garage's unit setting shows kilometres rather than zeros.
    static inline float mileMultiplier = 1.0f;
    static inline std::string currentDistanceUnit = "KM";
    static inline std::string currentSpeedUnit = "KM/H";  // "MPH" with miles (display only)
    static inline std::string currentPlayerName;  // per-player key prefix; always empty
    static inline std::string currentMapID;
    static inline int mainGarageOpenedCount = 0;
    static inline Handle<Node> cameraPosition;  // the camera object the lens flares fade by
    // Driving controls and handling rules (src/controls).
    static inline bool dontApplyDownforce = false;    // parkour courses: no airborne downforce
    static constexpr float defaultRigidDrag = 0.17f;  // the car body's drag on normal ground
    static inline bool boosting = false;              // the nitro effect is on
    static inline float lastFov = 0;                  // main camera's view when nitro started
    static inline Handle<Node> nosLightEffectParent;  // nitro light effects group
    // Free roam: the camera that renders the world, the drive controller, the parent of the
    // event markers and the car's durability (set by the free-roam world set-up).
    static inline Handle<Camera> mainGamePlayCam;
    static inline Handle<Component> menuController;
    static inline Handle<Node> currentEventParent;
    static inline float durability = 0;
    // The diamond market: its panel controller (ShopManager, the one created last) and the market
    // object that outlives scene changes.
    static inline Handle<Component> shopManager;
    static inline Handle<Node> marketParent;
    static inline bool rewardedGameplayWatched = false;  // the in-drive rewarded video was watched

    // ---- Profile accessors ----
    static int currentLevelPoint();
    static int currentCup();
    static float currentCarAttraction();
    static float currentCarPointMultiplier();
    static int currentGraphicsLevel();
    static int currentGearShiftingType();

    // ---- First run and car configuration defaults ----
    // Writes the configuration record of a newly owned car from its stock properties (a missing
    // template writes empty stock values, with a log line).
    static void SetCarConfigurationDefaults(const std::string& carID);
    static void SetCarConfigurationDefaults(const std::string& carID,
                                            const StockCarProperties* stock);
    // The first car: "CurrentCarID" = "010", "010" owned, its configuration defaults.
    static void PrepareFirstCar();
    // Garage start: when "GameStatus" reads 0, writes the first-time settings, the first car
    // and "GameStatus" = 1. True when it ran.
    static bool PrepareGarageFirstRun();
    // Shell main menu, after the shell filled its own wallet: when "FirstBrennockValue" reads 0,
    // the first car, "GameStatus" = 1, "FirstBrennockValue" = 1 and a flush. True when it ran.
    static bool PrepareShellFirstRun();

    // ---- Tween restart helpers: enable the object's tween of that channel and play it ----
    static void AlphaTweener(Node* obj);
    static void PositionTweener(Node* obj);
    static void ScaleTweener(Node* obj);
    static void RotationTweener(Node* obj);
    static void ColorTweener(Node* obj);

    // ---- Experience points, leagues and prices ----
    static const char* const leagues[11];
    static const int requiredCups[11];
    static inline int currentCarLevel = 0;
    static void AddLevelPoints(float levelPoint);
    static float currentLevelPointMultiplier();
    static std::string currentLeague(int cup);
    static int currentEventLevel(std::string_view league);
    static int partPrice(float price);
    static int paintPrice(float price);

    // ---- Performance model ----
    static constexpr int kMaxUpgradeLevel = 20;
    static inline int currentEngineLevel = 0;
    static inline int currentTransmissionLevel = 0;
    static inline int currentTurboLevel = 0;
    static inline int currentTireLevel = 0;
    static inline int currentSuspensionLevel = 0;
    static inline int currentChassisLevel = 0;
    static inline float engineTorqueToSet = 0;
    static inline float maxSpeedToSet = 0;
    static inline float steerHelperToSet = 0;
    static inline float gearDelayToSet = 0;
    static inline float turboToSet = 0;
    static inline float currentOffroadAbility = 0;
    static inline float transmissionBarMultiplier = 0;
    static inline float normalizedTorque = 0;
    static inline float normalizedHandling = 0;
    static inline float normalizedOffroad = 0;
    static inline std::string currentDriveline;
    static inline std::string currentCarType;
    static inline std::string currentFuelType;
    static inline float currentWeight = 0;
    static constexpr float maxNosTank = 100;
    static constexpr float kBrakeTorque = 5000;

    static void GetStockPerformanceValues();
    static void GetCurrentPerformanceValues();
    static void GetPerformanceValues();
    static void GetNormalizedPerformanceValues(bool getRealStockValues);
    static std::string defaultDrivelineTransmission();
    static void SetCarPerformance();

    // ---- Current configuration ----
    static inline std::string currentCarID;
    static inline std::string currentRimType;
    static inline std::string currentRimID;
    static inline std::string currentTireSizeID;
    static inline std::string currentTireType;
    static inline std::string currentHoodID;
    static inline std::string currentRoofScoopID;
    static inline std::string currentSpoilerID;
    static inline std::string currentVinylID;
    static inline std::string currentVinylType;
    static inline std::string currentWindowStickerID;
    static inline std::string currentTireSideID;

    // ---- The built car ----
    static inline Handle<Node> carObject;
    static inline Handle<VehicleController> drv_controller;
    static inline Handle<VehicleCamera> drv_camera;
    static inline Handle<Component> carCollision;  // the car's trigger handler (CarCollision)
    static inline Handle<CarKeeper> carKeeper;
    static inline Handle<PartKeeperSimple> currentPartKeeperSimple;
    static inline Handle<Node> currentPartsPosition;
    static inline std::vector<Handle<Node>> currentWheelPositions;
    static inline Handle<Node> carPartsSimple;
    static inline Handle<StockCarProperties> scp;
    static inline Handle<Node> headLightsParent;
    static inline Handle<Light> headLight;
    static inline Handle<Node> brakeLensFlares;
    static inline Handle<Node> backLensFlares;
    static inline Handle<Node> reverseLensFlares;
    static inline Handle<Node> indicatorLensFlares;
    static inline Handle<Node> headLensFlares;
    static inline Handle<Node> carStartTransform;
    static inline Handle<AudioSource> offroadAudioSource;
    static inline std::shared_ptr<Material> skidMat;
    static inline std::vector<Handle<Node>> calipers;
    static inline float stockFrontPositionX = 0;
    static inline float stockRearPositionX = 0;
    static inline float currentHeadLensFlareStrenght = 0;
    static inline bool carInstantiated = false;

    // ---- Shared materials (held for the run) ----
    static inline std::shared_ptr<Material> carMainMaterial, hoodMat, roofMat, spoilerMat,
        caliperMat, windowMat, sideBackWindowMat, rimMat, tireSideMat, brakeLightMat, diskMat,
        diskMatDiffuse, wheelsLOD, carLedMat, helmetMat;
    static constexpr float softnessMultiplier = 0.92f;
    static constexpr float brakeLightsOnDefaultEmmision = 0.5f;

    // ---- Assembly ----
    static void CreateCarForGamePlay(Node* carPrefabPosition);
    static void CreateCarForMenu(Node* carPartsPosition, bool getCar);
    static void GetMaterials();
    static void GetCurrentCarValues(bool getRealCarValues);
    static void InstantiateDrvCamera();
    static void InstantiateCarPrefab(Node* carPosition);
    static void InstantiateBodyParts(bool menu);
    static void InstantiateCarPartsSimple(Node* simplePartPosition);
    static void SetPartColors();
    static float CurrentRimSize(std::string_view tireSizeID);
    static void SetBrakeMaterial(float emmissive);
    static void SetActiveLensFlares(bool active);
    static void EnableCarSounds(bool enabledSources);
    static void RepairCarBody();
    static void RefillNOSTank();
    static float stockCarViewDistance();
    static void SetSuspension(float camberValue, float heightValue);

    // ---- Helpers shared by the game code ----
    static std::string carTemplatePath(std::string_view carID);  // "CarPrefabs/<id>_Car"
    // The stock properties on a car's template, or null (one log line) when there is none.
    static const StockCarProperties* stockPropertiesOf(std::string_view carID);
    // The given stock properties, or a default set (all values at their defaults) for null.
    static const StockCarProperties& stockOrDefaults(const StockCarProperties* stock);
    // True for a stored identifier that may become part of a resource path: letters, digits
    // and "_", 1 to 32 characters.
    static bool isPlainName(std::string_view s);
    // A stored string identifier, or "" when it is not a plain name (counts as missing).
    static std::string storedName(const std::string& key);
    // An upgrade level clamped to 0..kMaxUpgradeLevel.
    static int storedLevel(const std::string& key);
    // With the keeper's updateEnginePitch: the controller's top engine-sound pitch for the
    // current engine level.
    static void applyEnginePitch();
};

}  // namespace mc
