// Shared fixture of the controls tests: a clean engine, a player car (a VehicleController on a
// node, published as TheManager::drv_controller) with brake and reverse flare groups and the
// brake-light material, and frames of an exact length.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsService.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc::test {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Input::reset();
        resetFlags();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        Node* car = Node::create("Car");
        vc = car->addComponent<VehicleController>();
        TheManager::drv_controller = vc;
        TheManager::brakeLensFlares = Node::create("brakeLensFlares", car);
        TheManager::reverseLensFlares = Node::create("reverseLensFlares", car);
        TheManager::brakeLensFlares->setActive(false);
        TheManager::reverseLensFlares->setActive(false);
        TheManager::brakeLightMat = std::make_shared<Material>();
        frame(0);  // creation steps
    }
    void TearDown() override {
        Engine::resetAll();
        Input::reset();
        resetFlags();
        TheManager::brakeLightMat.reset();
        TheManager::drv_controller = nullptr;
    }
    static void resetFlags() {
        TheManager::menu = false;
        TheManager::driftMode = false;
        TheManager::driftExtremeMode = false;
        TheManager::boosting = false;
        TheManager::dontApplyDownforce = false;
        TheManager::currentOffroadAbility = 0;
    }
    void frame(float seconds) { Engine::instance().runFrame(seconds); }
    template <class C>
    C* control(const char* name = "Control") {
        C* c = Node::create(name)->addComponent<C>();
        frame(0);
        return c;
    }
    float brakeIntensity() const { return TheManager::brakeLightMat->getFloat("_Intensity"); }

    VehicleController* vc = nullptr;
};

}  // namespace mc::test
