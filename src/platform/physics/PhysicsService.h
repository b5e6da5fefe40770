// PhysicsService: the physics world as an engine service. Before each step it takes teleports
// and setting changes from the nodes, simulates the wheel colliders, steps the world (fixed
// 0.02 s), writes the bodies' poses back to their nodes, then dispatches the trigger and contact
// events queued during the step. Between frames it places interpolated bodies for drawing.
#pragma once
#include <cstdint>
#include <memory>
#include "platform/core/EngineService.h"
#include "platform/core/Quat.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class PhysicsWorld;
class Rigidbody;

class PhysicsService final : public EngineService {
public:
    PhysicsService();
    ~PhysicsService() override;
    const char* serviceName() const override { return "physics"; }
    int serviceOrder() const override { return -100; }

    // The installed service, or null.
    static PhysicsService* get();
    // The installed service's world, or null (what components register with).
    static PhysicsWorld* installedWorld();

    void frameBegin() override;
    void beforeFixedStep(float dt) override;
    void fixedStep(float dt) override;
    void afterUpdate() override;
    void sceneUnloading() override;
    void nodeDestroyed(Node* node) override;
    void shutdown() override;

    // One full step outside the frame loop (tools, the vehicle test, benchmarks): component
    // physics-step updates are not run here; callers run their own.
    void step(float dt);
    uint64_t stepCount() const;
    int bodyCount() const;
    int colliderCount() const;
    // True when the backend computes in single precision (checked at start-up, logged if not).
    static bool singlePrecision();

    PhysicsWorld& world() { return *world_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace mc
