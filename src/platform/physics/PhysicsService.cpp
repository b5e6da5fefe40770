// PhysicsService: runs the physics world inside the engine's frame loop.
#include "platform/physics/PhysicsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"

namespace mc {

namespace {
// The service constructed last, which the static lookups use. It is null before any service exists
// and again once that service is destroyed.
PhysicsService* gService = nullptr;
}

bool PhysicsService::singlePrecision() { return sizeof(btScalar) == sizeof(float); }

PhysicsService::PhysicsService() : world_(std::make_unique<PhysicsWorld>()) {
    if (!singlePrecision())
        Log::info("physics: Bullet is not built in single precision (btScalar is not float)");
    gService = this;
}

PhysicsService::~PhysicsService() {
    // If a newer service has already taken over gService, destroying this older one must leave
    // that registration in place.
    if (gService == this) gService = nullptr;
}

PhysicsService* PhysicsService::get() { return gService; }

PhysicsWorld* PhysicsService::installedWorld() {
    return gService ? gService->world_.get() : nullptr;
}

void PhysicsService::frameBegin() { world_->restorePoses(); }

void PhysicsService::beforeFixedStep(float dt) {
    // Within the frame loop frameBegin has already restored the poses, so this finds nothing to
    // do. It matters when step() follows afterUpdate() directly, because the sync must read
    // stepped poses and not drawn ones.
    world_->restorePoses();
    world_->syncFromNodes();
    world_->simulateWheels(dt);
}

void PhysicsService::fixedStep(float dt) {
    // Every body is written back to its node inside step(), so event handlers run afterwards
    // against the new poses.
    world_->step(dt);
    world_->dispatchEvents();
}

void PhysicsService::afterUpdate() { world_->interpolate(Time::fixedAlpha()); }

void PhysicsService::step(float dt) {
    beforeFixedStep(dt);
    fixedStep(dt);
}

void PhysicsService::sceneUnloading() {}
void PhysicsService::nodeDestroyed(Node* node) { world_->nodeDestroyed(node); }
void PhysicsService::shutdown() { world_->clear(); }

uint64_t PhysicsService::stepCount() const { return world_->steps; }
int PhysicsService::bodyCount() const { return world_->liveBodies(); }
int PhysicsService::colliderCount() const { return world_->liveColliders(); }

}  // namespace mc
