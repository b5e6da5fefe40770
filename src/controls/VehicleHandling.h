// VehicleHandling: the game's handling rules on top of the vehicle controller, plugged in
// through its hooks: lean into turns, braking drag, dashboard needles and the front steering
// group, rough ground (dirt roads and painted off-road terrain: drag, rolling sound, skid colour,
// sand dust, grip by off-road ability), airborne steadying and downforce, slow-drift torque, the
// drift-mode push, the nitro view and lights, and the first-person camera's counter-roll.
// Sits on the car's root beside its VehicleController and registers itself there when created.
//
// Sources: VehicleHandling.cpp (creation, per-frame and physics-step rules, nitro and camera),
// VehicleHandlingGround.cpp (wheel contact with dirt roads and terrain, rough-ground effects).
#pragma once
#include <memory>
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleHandlingHooks.h"

namespace mc {

class PhysicsMaterial;

class VehicleHandling final : public Component, public VehicleHandlingHooks {
    MC_COMPONENT(VehicleHandling)
public:
    static constexpr int kWheels = VehicleController::kWheelCount;
    float wantedRot = 0;            // lean (roll) in degrees set this physics step
    float defaultEngineTorque = 0;  // engine torque when the car starts
    float driftEngineTorque = 0;    // 1.3 x that, while drifting slowly
    float stability = 0.3f;         // airborne steadying factor
    float stabilitySpeed = 1500;    // airborne steadying strength
    float sandValue = 0;            // 0.25 per wheel on sand
    float offroadValue = 0;         // 0.25 per wheel on off-road terrain
    bool onSand = false, onOffroad = false;
    float currentLightStrenght = 0;  // brightness of the sand dust (0.7 at creation)
    float lastY = 0;                 // last yaw given to the front steering group
    Handle<Node> speedArrow, rpmArrow;
    float blowTime = 0;  // seconds since creation (turbo and nitro sound timing)
    bool sandSet[kWheels] = {};
    bool offroadSet[kWheels] = {};
    float cameraWantedRot = 0;  // the first-person camera's own counter-roll
    // Chase view limits before any nitro widened them (captured from the car's camera).
    float defMinFOV = 0, defMaxFOV = 0;
    bool nitroFovOn_ = false;                      // the burst's widening is applied
    float nitroMinDelta_ = 0, nitroMaxDelta_ = 0;  // what the burst added to the view
    // The ride controller's chase field-of-view limits, captured when its scene was created.
    static inline float rideMinFOV = 0, rideMaxFOV = 0;
    // Physics surface that marks dirt roads (the scene's dirt-road material; the drive
    // controller sets it at scene start).
    static inline std::shared_ptr<PhysicsMaterial> dirtRoadMaterial;
    MC_HANDLES(speedArrow, rpmArrow)

    // Puts the rules on a car (its controller's node); returns the existing ones if present.
    static VehicleHandling* attachTo(VehicleController& vc);

    // ---- The rules as plain arithmetic ----
    static float leanAngle(float steerInput, float speedKmh);
    // Body drag on rough ground; an off-road ability of 0 or less counts as the stock 1.
    static float roughGroundDrag(float offroadValue, float sandValue, float offroadAbility);
    static float effectiveOffroadAbility(float offroadAbility);
    static Color dustColor(float lightStrength, float sandValue);
    static float engineTorqueFor(bool driftingNow, float speedKmh, float defaultTorque,
                                 float driftTorque);
    // Local-space retarding force while braking forward (zero otherwise).
    static Vec3 brakeForce(float brakeInput, int direction, float speedKmh);
    static float frontSteerYaw(float wheelSteerAngle, float speedKmh);
    // Torque steadying an airborne body towards world up; zero for a body that does not spin.
    static Vec3 steadyingTorque(Vec3 bodyUp, Vec3 angularVelocity, float stability,
                                float stabilitySpeed);

    // ---- Hooks of the vehicle controller ----
    void vehicleFrameBeforeInputs(VehicleController& vc) override;
    void vehiclePhysicsStep(VehicleController& vc) override;
    bool vehicleWheelContact(VehicleController& vc, int wheelIndex, WheelCollider& wheel,
                             const WheelHit* hit) override;
    void vehicleNitroBurstStart(VehicleController& vc) override;
    void vehicleNitroEffectsOff(VehicleController& vc, bool burstWasRunning) override;
    void vehicleCameraLateUpdate(VehicleCamera& cam) override;

    int runOrder() const override { return -100; }  // set up before the controller starts
    void awake() override;
    void start() override;

private:
    VehicleController* controller() const;
    void setSand(int wheel, bool on);
    void setOffroad(int wheel, bool on);
    void roughGround(VehicleController& vc);
    void airborne(VehicleController& vc);
    void captureChaseView();
    bool torquesSet_ = false;
};

}  // namespace mc
