// VehicleCommands: the headless vehicle test. Each measurement builds a fresh vehicle on a flat
// plane and runs the engine's frame loop at one physics step per frame.
#include "platform/vehicle/VehicleCommands.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TestBike.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

namespace {

// Measures a vehicle in three runs, each on its own rig: makeRig, settle, accelerateTo, the run's
// own loop, then dropRig, so that no speed or gear carries over. The controller is driven only
// through frame, which sets the inputs and then runs the engine once. The acceleration run has to
// come first, because the braking run derives its starting speed from the top speed found there.
constexpr float kDt = Time::kFixedDeltaTime;

// Empty until setVehicleTestPreparer fills it; makeRig tests it first, since calling an empty
// std::function throws.
VehicleTestPreparer& preparer() {
    static VehicleTestPreparer p;
    return p;
}

struct Rig {
    Node* ground = nullptr;
    Node* car = nullptr;
    VehicleController* vc = nullptr;
};

Node* makeCar(const std::string& carId) {
    std::string path = "CarPrefabs/" + carId + "_Car";
    if (!carId.empty() && Resources::exists(path))
        if (const Node* tpl = Resources::loadTemplate(path))
            return instantiate(tpl, Vec3{0, 0.05f, 0}, Quat::identity());
    // Reached for an empty id, an unknown one or a template that fails to load.
    return buildTestBike({0, 0, 0}, Quat::identity(), false);
}

Rig makeRig(const std::string& carId) {
    Rig r;
    r.ground = Node::create("TestPlane");
    r.ground->transform().setPosition({0, -0.5f, 0});
    r.ground->addComponent<BoxCollider>()->size = {3000, 1, 3000};
    r.car = makeCar(carId);
    r.vc = r.car ? r.car->getComponentInChildren<VehicleController>() : nullptr;
    // Called before the first frame, so the values it sets hold for every measured step.
    if (r.vc && preparer()) preparer()(carId, *r.vc);
    Engine::instance().runFrame(kDt);  // creation steps
    return r;
}

void dropRig(Rig& r) {
    if (r.car) destroy(r.car);
    if (r.ground) destroy(r.ground);
    Engine::instance().runFrame(kDt);
    // Clears the pointers so that none outlives its node.
    r = Rig{};
}

// Every input is written again each frame because physicsStep clamps them in place and can
// overwrite them. A boostInput of 1 is the rest value; nitro needs more than 1.5.
void frame(VehicleController* vc, float throttle, float brake, float steer) {
    vc->throttleInput = throttle;
    vc->brakeInput = brake;
    vc->steerInput = steer;
    vc->handbrakeInput = 0;
    vc->boostInput = 1;
    Engine::instance().runFrame(kDt);
}

void settle(VehicleController* vc) {
    for (int i = 0; i < 50; ++i) frame(vc, 0, 0, 0);
}

// Full throttle until the speed reaches target (or maxSeconds); returns the time or -1.
float accelerateTo(VehicleController* vc, float target, float maxSeconds) {
    for (int i = 0; i < int(maxSeconds / kDt); ++i) {
        frame(vc, 1, 0, 0);
        // Frame i has already run here, hence i + 1: success in the first frame returns one step,
        // not zero.
        if (vc->speed >= target) return float(i + 1) * kDt;
    }
    return -1;
}

}  // namespace

void setVehicleTestPreparer(VehicleTestPreparer p) { preparer() = std::move(p); }

VehicleTestResult runVehicleTest(const std::string& carId) {
    if (!PhysicsService::get()) Engine::instance().addService(std::make_unique<PhysicsService>());
    Time::setTimeScale(1);
    VehicleTestResult out;
    {  // 0-100 and top speed
        Rig r = makeRig(carId);
        // The result keeps its zeros without a controller. The later runs build from the same id
        // and rely on this test.
        if (!r.vc) {
            dropRig(r);
            return out;
        }
        settle(r.vc);
        out.zeroToHundredSeconds = accelerateTo(r.vc, 100, 40);
        float top = r.vc->speed, lastTop = 0;
        for (int i = 0; i < int(60 / kDt); ++i) {
            frame(r.vc, 1, 0, 0);
            top = std::max(top, r.vc->speed);
            if (i % 150 == 149) {  // every 3 s: stop once the speed no longer grows
                // top never falls, so the difference is the gain over the last block of 150
                // frames; the first block is compared with 0.
                if (top - lastTop < 0.2f) break;
                lastTop = top;
            }
        }
        out.topSpeedKmh = top;
        dropRig(r);
    }
    {  // braking from 100 km/h (or the top speed when it is lower)
        Rig r = makeRig(carId);
        settle(r.vc);
        // The 5 percent margin keeps the target within reach, as the last bit of top speed is
        // gained slowly. A top speed of 80 gives a start at 76 km/h.
        float start = std::min(100.0f, out.topSpeedKmh * 0.95f);
        accelerateTo(r.vc, start, 40);
        Vec3 p0 = r.car->transform().position();
        for (int i = 0; i < int(20 / kDt) && r.vc->speed > 0.5f; ++i) frame(r.vc, 0, 1, 0);
        Vec3 d = r.car->transform().position() - p0;
        // Height is left out, so suspension movement does not count as distance.
        out.brakingDistance100 = std::sqrt(d.x * d.x + d.z * d.z);
        dropRig(r);
    }
    {  // full-lock turn at 50 km/h: radius from speed and yaw rate once steady
        Rig r = makeRig(carId);
        settle(r.vc);
        accelerateTo(r.vc, 50, 20);
        Rigidbody* rb = r.vc->rigidbody();
        float sumR = 0;
        int n = 0;
        for (int i = 0; i < int(8 / kDt); ++i) {
            // Holds the speed by its error: 47 km/h gives 0.6 throttle, 45 or less gives full, 50
            // or more gives none.
            float throttle = std::clamp((50 - r.vc->speed) * 0.2f, 0.0f, 1.0f);
            frame(r.vc, throttle, 0, 1);
            if (i >= int(5 / kDt) && rb) {
                float yaw = std::fabs(dot(rb->angularVelocity(), Vec3::up()));
                Vec3 v = rb->velocity();
                float s = std::sqrt(v.x * v.x + v.z * v.z);
                if (yaw > 1e-3f) {
                    // Radius is speed over yaw rate: 14 m/s at 0.5 rad/s is 28 m. Only samples
                    // after the first 5 s count, and a yaw near zero is skipped to avoid dividing
                    // by it.
                    sumR += s / yaw;
                    ++n;
                }
            }
        }
        out.turnRadius50 = n > 0 ? sumR / float(n) : 0.0f;
        dropRig(r);
    }
    return out;
}

}  // namespace mc
