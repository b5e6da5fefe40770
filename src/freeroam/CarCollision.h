// CarCollision: the player's car's trigger handler. Keeps the grounded state every physics step
// (both the front and the rear wheel on the ground), marks contacts in mid-air, and dispatches the
// trigger volumes the car enters and leaves, by tag, to the drive controller or acts directly
// (explosions, shattered boxes, the speed booster, restart zones, cash, diamonds, items ...).
//
// Sources: CarCollision.cpp (grounded state, contacts, take-off, install), CarCollisionTriggers.cpp
// (the enter and exit dispatch tables and the effects the handler runs itself).
#pragma once
#include <memory>
#include "controls/CarGrounding.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace mc {

class MenuController;
class Rigidbody;
class Template;
class VehicleController;

class CarCollision final : public Component, public CarGrounding {
    MC_COMPONENT(CarCollision)
public:
    Handle<MenuController> menuController;  // set by the drive controller when the scene starts
    Handle<VehicleController> drvController;
    bool grounded = false;           // both wheels touched since the last take-off
    bool firstTimeGrounded = false;  // grounded at least once since the car was created
    bool touched = false;            // touched something in mid-air (or entered a restart zone)
    // A jump is the bike's own flight: it counts once the bike has been off the ground for
    // kMinJumpAirTime (a kerb, a bump or the hop onto a ramp face stays below it), and only when
    // the take-off was not a bounce off a car or wall (a body contact in the kBumpWindow before)
    // nor a throw by an explosion.
    static constexpr float kMinJumpAirTime = 0.5f;  // seconds
    static constexpr float kBumpWindow = 0.3f;      // seconds
    // Contact normals steeper than this (their up component) belong to a surface ridden on.
    static constexpr float kSurfaceNormalY = 0.7f;
    float airborneTime = 0;                         // seconds since the take-off; 0 while grounded
    bool jumpTakeOff = false;                       // this flight may score as a jump
    bool thrown = false;                         // thrown by an explosion, until the next landing
    Handle<Node> boosterObject;                  // the active speed booster
    std::shared_ptr<Template> pointBoxTemplate;  // "Misc/PointBoxRigidbody", loaded on first use
    std::shared_ptr<Template> antiBoxTemplate;   // "Misc/AntiBoxRigidbody", loaded on first use
    Handle<Node> g;                              // the last object the handler spawned

    static constexpr float kBoostFov = 7;
    static constexpr float kTntSpeedChange = 7;       // m/s given by a TNT blast
    static constexpr float kBigTntSpeedChange = 11;   // m/s given by a big TNT blast
    static constexpr float kCrashSoundSpeed = 25;     // km/h: slower knocks are not heard
    static constexpr float kBoxSpeedLoss = 1.5f;      // m/s a shattered box takes off the bike
    static constexpr float kDebrisSpeedShare = 0.8f;  // of the bike's velocity, given to debris
    static constexpr float kRestartSearchStart = 1000000;

    // Adds the handler to the node of the car's rigid body (once) and publishes it as
    // TheManager::carCollision. Returns the handler, or null without a car.
    static CarCollision* install(Node* car);

    // ---- Entry points (the physics callbacks call these) ----
    // One step of the grounded state with the wheels' current contact.
    void stepGrounded(bool frontTouches, bool rearTouches, float dt = Time::kFixedDeltaTime);
    // The flight so far is a jump (see kMinJumpAirTime).
    bool jumping() const;
    // The car's body started a contact with `other`; `surface`: a static surface under the body
    // (the road or a ramp scraped on the way up), which is neither a knock nor a mid-air hit.
    void contactStarted(Node* other, bool surface = false);
    // The car entered / left the trigger volume `volume`.
    void volumeEntered(Node* volume);
    void volumeExited(Node* volume);

    // The restart point of a restart volume nearest to `from` (the earlier one on equal
    // distance); null without points.
    static Node* nearestRestartPoint(Node* volume, Vec3 from);

    // CarGrounding: the state of the car this handler sits on or drives.
    bool tracksVehicle(const VehicleController& vc) const override;
    bool carGrounded() const override { return grounded; }

    MC_HANDLES(menuController, drvController, boosterObject, g)
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

private:
    VehicleController* vehicle();
    Rigidbody* body();
    void removeVolume(Node* volume);
    void explosion(Node* volume, float speedChange);
    void shatteredBox(Node* box, std::shared_ptr<Template>& cache, const char* path);
    void speedBoostEntered();
    void speedBoostExited();
    void restartZone(Node* volume);
    void cashPickup(Node* volume);
    void destructibleProp(Node* prop);
    void looseDebris(Node* pieces);
    void speedCamera(Node* volume);
    void changeChaseFov(float delta);
    float sinceContact_ = 1e9f;                  // seconds since the body's last contact started
    int boostDepth_ = 0;                         // speed-boost volumes the car is inside
    float fovMinBefore_ = 0, fovMaxBefore_ = 0;  // chase view before the first of them
};

}  // namespace mc
