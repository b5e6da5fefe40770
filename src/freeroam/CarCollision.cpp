// CarCollision: installation on the car, the grounded state and take-off every physics step, and
// the mid-air contact rule.
#include "freeroam/CarCollision.h"
#include <algorithm>
#include "freeroam/MenuController.h"
#include "freeroam/propcollision.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

bool CarCollision::tracksVehicle(const VehicleController& vc) const {
    return node() == vc.node() || drvController.get() == &vc;
}

CarCollision* CarCollision::install(Node* car) {
    if (!car) return nullptr;
    // The physics layer delivers the car's trigger and contact events to its body's node.
    Node* bodyNode = car;
    if (auto* vc = car->getComponentInChildren<VehicleController>(true))
        bodyNode = vc->node();
    else if (auto* rb = car->getComponentInChildren<Rigidbody>(true))
        bodyNode = rb->node();
    CarCollision* handler = bodyNode->getComponent<CarCollision>();
    if (!handler) handler = bodyNode->addComponent<CarCollision>();
    // Barriers and signs the bike runs into are freed to fall over.
    if (!bodyNode->getComponent<propcollision>()) bodyNode->addComponent<propcollision>();
    TheManager::carCollision = handler;
    return handler;
}

VehicleController* CarCollision::vehicle() {
    if (!drvController) drvController = node()->getComponentInChildren<VehicleController>(true);
    return drvController.get();
}

Rigidbody* CarCollision::body() {
    if (VehicleController* vc = vehicle())
        if (Rigidbody* rb = vc->rigidbody()) return rb;
    return node()->getComponent<Rigidbody>();
}

void CarCollision::start() { vehicle(); }

void CarCollision::fixedUpdate() {
    VehicleController* vc = vehicle();
    if (!vc) return;
    WheelCollider* front = vc->frontWheelCollider.get();
    WheelCollider* rear = vc->rearWheelCollider.get();
    stepGrounded(front && front->isGrounded(), rear && rear->isGrounded(), Time::fixedDeltaTime());
}

void CarCollision::stepGrounded(bool frontTouches, bool rearTouches, float dt) {
    MenuController* mc = menuController.get();
    VehicleCamera* cam = TheManager::drv_camera.get();
    sinceContact_ += dt;
    if (!grounded) {
        if (frontTouches && rearTouches) {
            grounded = true;
            firstTimeGrounded = true;
            touched = false;
            thrown = false;
            airborneTime = 0;
            if (mc) {
                mc->scoring.resetingCar = false;
                mc->scoring.restartingCar = false;
            }
            if (cam) cam->setGrounded(true);
        } else {
            airborneTime += dt;
        }
        return;
    }
    if (frontTouches || rearTouches) return;
    // Take-off: the jump is measured from here; the car leaves the ground without spin.
    if (mc) mc->scoring.jumpedPoint = node()->transform().position();
    grounded = false;
    airborneTime = 0;
    jumpTakeOff = !thrown && sinceContact_ > kBumpWindow;
    if (cam) cam->setGrounded(false);
    if (Rigidbody* rb = body()) rb->setAngularVelocity({0, 0, 0});
}

bool CarCollision::jumping() const {
    return !grounded && firstTimeGrounded && jumpTakeOff && !thrown &&
           airborneTime >= kMinJumpAirTime;
}

void CarCollision::contactStarted(Node* other, bool surface) {
    if (!other) return;
    // Scraping the road or a ramp with the body (riding over a ramp's lip) is no knock.
    if (surface) return;
    if (!other->compareTag("destructibleProp")) sinceContact_ = 0;
    // A hard knock against a wall, a car or a barrier is heard.
    if (VehicleController* vc = vehicle(); vc && vc->speed > kCrashSoundSpeed && !TheManager::menu)
        if (MenuController* mc = menuController.get(); mc && !other->compareTag("destructibleProp"))
            mc->pickups.playEffect(mc->pickups.crashClip, "Audios/Crash",
                                   std::min(1.0f, vc->speed / 80.0f));
    if (!TheManager::menu && !other->compareTag("destructibleProp") && !grounded) touched = true;
    // Hitting a traffic car wipes the drift in progress.
    if (other->compareTag("trafficCar"))
        if (MenuController* mc = menuController.get(); mc && mc->scoring.driftActivated)
            mc->scoring.CollidedCar();
}

void CarCollision::onCollisionEnter(const Collision& collision) {
    Node* other = collision.node;
    // A traffic car's tag sits on the node of its body.
    if (other && !other->compareTag("trafficCar") && collision.rigidbody &&
        collision.rigidbody->node()->compareTag("trafficCar"))
        other = collision.rigidbody->node();
    // A contact with the static world whose every normal points up is a surface under the bike.
    bool surface = !collision.rigidbody && collision.contactCount > 0;
    for (int i = 0; i < collision.contactCount; ++i)
        surface = surface && collision.contacts[i].normal.y > kSurfaceNormalY;
    contactStarted(other, surface);
}

void CarCollision::onTriggerEnter(Collider& other) { volumeEntered(other.node()); }

void CarCollision::onTriggerExit(Collider& other) { volumeExited(other.node()); }

}  // namespace mc
