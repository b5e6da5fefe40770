// VehicleController: the driving model of a car or bike on four wheel colliders (front pair,
// rear pair). Inputs are written by the controls every frame; the controller turns them into
// steering, motor and brake torques each physics step: engine with torque curve and turbo,
// gearbox (automatic or manual, reverse as gear -1), ABS, ESP, traction control, steering
// helper, nitro tank, drift detection, ground-friction table, engine/skid/turbo/nitro sounds and
// off-road particles. Game rules plug in through VehicleHandlingHooks.
//
// Sections of VehicleController.cpp: set-up, inputs and per-frame work, physics step (engine,
// gearbox, brakes and aids), wheel friction and ground table, nitro, sounds.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/vehicle/GroundFriction.h"

namespace mc {

class AudioSource;
class Material;
class SkidMarks;
class ParticleSystem;
class Rigidbody;
class WheelCollider;
struct WheelFrictionCurve;
struct WheelHit;
class VehicleHandlingHooks;

enum class DriveLayout : uint8_t { FWD, RWD, AWD };

class VehicleController final : public Component {
    MC_COMPONENT(VehicleController)
public:
    static constexpr int kWheelCount = 4;
    enum WheelIndex { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

    // ---- Inputs (written by the controls) ----
    float throttleInput = 0;   // 0..1
    float brakeInput = 0;      // 0..1 (reverses at a standstill with the automatic gearbox)
    float steerInput = 0;      // -1..1 (larger values are clamped)
    float handbrakeInput = 0;  // 0..1
    float boostInput = 1;      // 1 off; above 1.5 burns nitro
    // Off: the inputs are ignored and the car is held (a start countdown, a captured shot).
    bool canControl = true;

    // ---- Wheels and body ----
    Handle<WheelCollider> wheelColliders[kWheelCount];  // FL, FR, RL, RR
    Handle<Node> wheelModels[kWheelCount];              // visual wheels (optional)
    Handle<WheelCollider> frontWheelCollider;           // one of the front pair
    Handle<WheelCollider> rearWheelCollider;            // one of the rear pair
    Handle<Node> chassis;                               // visual body (optional)
    Handle<Node> centerOfMassNode;                      // optional centre-of-mass marker
    DriveLayout driveLayout = DriveLayout::RWD;

    // ---- Engine ----
    float engineTorque = 500;  // N*m at the top of the torque curve, before the gear ratio
    float maxSpeed = 160;      // km/h
    float minEngineRPM = 900;
    float maxEngineRPM = 8000;
    // Torque curve: factor (0..1) at rpm fractions 0, 0.25, 0.5, 0.75, 1 of maxEngineRPM.
    float torqueCurve[5] = {0.55f, 0.85f, 1.0f, 0.95f, 0.7f};
    bool runEngineAtAwake = true;
    bool engineRunning = false;
    float engineRPM = 0;  // read
    void startEngine();
    void killEngine();

    // ---- Steering ----
    float steerAngle = 32;                   // degrees at full lock, at low speed
    float highspeedsteerAngle = 9;           // degrees at full lock, at highspeedsteerAngleAtspeed
    float highspeedsteerAngleAtspeed = 150;  // km/h
    bool useSteeringHelper = true;
    float steerHelperLinearVelStrength = 0.1f;   // 0..1: turns the velocity towards the heading
    float steerHelperAngularVelStrength = 0.1f;  // 0..1: damps yaw spin that exceeds the steering

    // ---- Gearbox ----
    std::vector<float> gearRatios{2.6f, 1.9f, 1.5f, 1.22f, 1.02f, 0.88f};
    float finalDriveRatio = 1;  // chain or belt reduction after the gearbox
    int currentGear = 0;        // -1 reverse, 0 first ...
    int direction = 1;          // 1 forward, -1 reverse
    bool changingGear = false;
    float gearShiftingDelay = 0.25f;  // seconds without drive during a change
    int totalGears() const { return static_cast<int>(gearRatios.size()); }
    // Starts a gear change to gear (-1 = reverse); takes gearShiftingDelay.
    void startChangeGear(int gear);
    void gearUp();
    void gearDown();

    // ---- Turbo ----
    bool useTurbo = false;
    float turboMultiplier = 0;  // extra torque share at full boost (0..1 typical)
    float turboBoost = 0;       // read: 0..1, builds with throttle and rpm

    // ---- Brakes and aids ----
    float brakeTorque = 3000;      // N*m per wheel at full brake
    float handbrakeTorque = 5000;  // N*m on the rear wheels
    bool ABS = true;
    float ABSThreshold = 0.35f;  // forward slip that releases the brake
    bool ESP = true;
    float ESPThreshold = 0.35f;  // rad/s of yaw error before the ESP acts
    float ESPStrength = 0.5f;
    bool TCS = true;
    float TCSThreshold = 0.5f;  // forward slip that cuts the drive
    float TCSStrength = 0.7f;
    bool useTractionHelper = true;
    float tractionHelperStrength = 0.2f;
    bool ABSAct = false, ESPAct = false, TCSAct = false;  // read
    bool underSteering = false, overSteering = false;     // read
    float tractionHelpedSidewaysStiffness = 1.0f;         // read: 0..1 factor of the helper

    // ---- Nitro ----
    bool useNOS = true;
    float nosAmount = 100;      // tank, 0..100
    float nosConsumption = 20;  // per second while burning (a full tank lasts about 5 s)
    float nosTorqueMultiplier = 1.6f;
    bool nosBurning = false;  // read: burned this step
    bool nosBurst = false;    // read: a burst with effects is running

    // ---- Drift ----
    bool driftingNow = false;  // read: rear sideways slip above driftSlipThreshold at speed, the
                               // body sliding more than driftMinAngle off its heading
    float driftSlipThreshold = 0.25f;
    float driftMinSpeed = 20;                        // km/h
    float driftMinAngle = 10;                        // degrees between the path and the heading
    static constexpr float kWheelieDrive = 0.0f;     // drive kept with the front wheel lifted
    static constexpr float kAutoShiftPause = 0.25f;  // seconds between automatic shifts
    bool driftFriction = false;  // the game's drift mode; applyWheelFriction reads it
    // Re-applies the friction set-up of one wheel: the drift curves while driftFriction is set,
    // else the curves and force application point the wheel had when the car was set up.
    void applyWheelFriction(WheelCollider& wheel);
    void applyFrontRearFriction();  // both pairs

    // ---- Ground-friction table ----
    std::vector<GroundFriction> groundFrictions;
    std::string terrainMaterialName = "Terrain";  // surface name of the terrain collider
    bool useTerrainSplatMapForGroundFrictions = false;
    std::vector<int> terrainSplatMapIndex;  // texture index -> groundFrictions entry
    // The table entry for a surface (by material object, then name), or null.
    const GroundFriction* groundFrictionFor(const class PhysicsMaterial* m) const;
    // Index of the table entry under a wheel at the last physics step (-1: none or airborne).
    int groundFrictionIndex(int wheel) const;

    // ---- Off-road particles ----
    Handle<Node> defaultOffroadParticleObject;
    Handle<ParticleSystem> defaultOffroadParticles;
    void setDefaultOffroadParticles(Node* object);

    // ---- Sounds (clips by resource path; a missing clip leaves its sound out) ----
    std::string engineClipPath = "Audios/Engine";
    std::string skidClipPath = "Audios/Skid";
    std::string turboClipPath = "Audios/Turbo";
    std::string nosClipPath = "Audios/Nos";
    std::string nosStartClipPath = "Audios/NosStart";
    float minEngineSoundPitch = 0.8f;
    float maxEngineSoundPitch = 1.8f;
    float maxEngineSoundVolume = 0.8f;
    float skidAudioPitch = 1.0f;
    bool engineSoundsEnabled = true;  // false: sounds keep their state (menus)
    Handle<AudioSource> engineSound, skidSound, turboSound, nosSound, nosStartSound;

    // ---- Skid trails: marks on the ground behind wheels that slide ----
    // The marks' material: its colour is theirs (the handling rules turn it orange off-road);
    // null draws plain dark marks.
    std::shared_ptr<Material> skidMaterial;
    // The scene's trail layer: the first SkidMarks in the scene, else one made at the first skid.
    Handle<SkidMarks> skidTrails;
    bool skidTrailsEnabled = true;
    // A wheel marks the ground while its slip (sideways, or half its forward slip) is above its
    // ground's skid slip (GroundFriction::slip; driftSlipThreshold off the table) at speed.
    float skidTrailMinSpeed = 8;  // km/h
    // The slip of the wheel's contact this frame by that measure (0 in the air).
    static float skidSlipOf(const WheelHit& hit);

    // ---- Read-outs ----
    float speed = 0;                   // km/h, never negative
    float distanceUnitMultiplier = 1;  // display only (1 km, 0.621371 miles)
    float displaySpeed() const { return speed * distanceUnitMultiplier; }
    float forwardSpeed() const;  // m/s along the heading, signed
    bool repairNow = false;      // repair request: consumed by the next physics step
    bool anyWheelGrounded() const;
    bool rearWheelsGrounded() const;
    Rigidbody* rigidbody() const;

    // ---- Game hooks ----
    void setHandlingHooks(Component* hooks);  // must implement VehicleHandlingHooks
    VehicleHandlingHooks* handlingHooks() const;
    Handle<Component> handlingHooksComponent;

    // ---- Set-up ----
    // Finds wheels and records every wheel's friction set-up (called at awake; call again after
    // replacing wheels).
    void setupWheels();

    MC_HANDLES(wheelColliders, wheelModels, frontWheelCollider, rearWheelCollider, chassis,
               centerOfMassNode, defaultOffroadParticleObject, defaultOffroadParticles, engineSound,
               skidSound, turboSound, nosSound, nosStartSound, handlingHooksComponent, skidTrails)

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void fixedUpdate() override;

private:
    float drivenThrottle_ = 0;  // the throttle of the last physics step
    void physicsStep(float dt);
    void updateEngine(float dt, float engineTorqueNow);
    void updateGearbox(float dt);
    void applyDrive(float dt, float torqueNow);
    void applyBrakes();
    void applySteering();
    void applySteeringHelper(float dt);
    void applyESP();
    void updateGroundFriction();
    int groundEntryFor(const WheelHit& hit) const;
    void updateGroundEffects();
    const std::string& currentSkidClip() const;
    void updateNitro(float dt);
    void updateDrift();
    void updateSounds();
    void laySkidTrails();
    SkidMarks* trailLayer();
    void updateWheelModels();
    void ensureSounds();
    AudioSource* makeSound(const std::string& clipPath, const char* name, bool loop);

    struct WheelSetupData {
        float forwardExtremumSlip = 0, forwardExtremumValue = 0, forwardAsymptoteSlip = 0,
              forwardAsymptoteValue = 0, forwardStiffness = 1;
        float sidewaysExtremumSlip = 0, sidewaysExtremumValue = 0, sidewaysAsymptoteSlip = 0,
              sidewaysAsymptoteValue = 0, sidewaysStiffness = 1;
        float forceAppPointDistance = 0;
        float damper = 0;
        bool recorded = false;
    };
    WheelSetupData setup_[kWheelCount];
    float gearTimer_ = 0;
    int targetGear_ = 0;
    float lastAutoShift_ = 0;
    float wheelStiffnessForward_[kWheelCount] = {1, 1, 1, 1};
    float wheelStiffnessSideways_[kWheelCount] = {1, 1, 1, 1};
    float currentSteer_ = 0;
    bool soundsMade_ = false;
    int groundEntry_[kWheelCount] = {-1, -1, -1, -1};
    // Per table entry: the wheel particles made from its particlesPath (made on first contact).
    std::vector<Handle<ParticleSystem>> groundParticles_;
    std::string skidClipNow_;  // clip loaded into skidSound
    int skidStrip_[kWheelCount] = {-1, -1, -1, -1};  // each wheel's last mark (-1: none)
};

}  // namespace mc
