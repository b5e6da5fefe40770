// A clean engine with the physics service, stepping one physics step per frame.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"

namespace mc {

// Gives each physics test a freshly reset engine with its own PhysicsService, added after the
// reset. Tests place static or trigger shapes with box() and advance the simulation with run().
class PhysicsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
    }
    void TearDown() override { Engine::resetAll(); }
    static void run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so float error in the division cannot lose
        // one. Less than half a step runs nothing.
        for (int i = 0; i < int(seconds / Time::kFixedDeltaTime + 0.5f); ++i)
            Engine::instance().runFrame(Time::kFixedDeltaTime);
    }
    static Node* box(const char* name, Vec3 pos, Vec3 size, Quat rot = Quat::identity()) {
        Node* n = Node::create(name);
        n->transform().setPositionAndRotation(pos, rot);
        n->addComponent<BoxCollider>()->size = size;
        return n;
    }
};

}  // namespace mc
