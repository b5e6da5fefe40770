// Test fixture for the car's trigger handler and the pickup and scoring operations: a clean
// engine with physics, an in-memory profile, a minimal car (body, box collider, vehicle
// controller without wheels, trigger handler) and an active drive controller without a world.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "freeroam/CarCollision.h"
#include "freeroam/MenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/ProfileStore.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"
#include "shell/BrawnManager.h"

namespace mc {

class TriggersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Engine::instance().addService(std::make_unique<PhysicsService>());
        Log::setEcho(false);
        Log::clear();
        ProfileStore::setActive(&store);
        BrawnManager::instance().reset();
        TheManager::currentCarID = "010";
        TheManager::currentMapID = "1";
        TheManager::currentPlayerName.clear();
        TheManager::menu = false;

        car = Node::create("Car");
        car->transform().setPosition({0, 5, 0});
        body = car->addComponent<Rigidbody>();
        body->setMass(200);
        car->addComponent<BoxCollider>()->size = {1, 1, 2};
        vehicle = car->addComponent<VehicleController>();
        vehicle->setEnabled(false);  // no driving model: the tests move the car themselves
        handler = CarCollision::install(car);
        TheManager::carObject = car;
        TheManager::drv_controller = vehicle;

        Node* rig = Node::create("DrvCamera");
        camera = rig->addComponent<VehicleCamera>();
        camera->setEnabled(false);
        TheManager::drv_camera = camera;

        menuNode = Node::create("MenuController");
        menuNode->setActive(false);
        menu = menuNode->addComponent<MenuController>();
        menuNode->setActive(true);
        frame();
        handler->menuController = menu;
        menu->drvController = vehicle;
    }
    void TearDown() override {
        Engine::resetAll();
        ProfileStore::setActive(nullptr);
        BrawnManager::instance().reset();
        TheManager::carCollision.reset();
        TheManager::carObject.reset();
        TheManager::drv_controller.reset();
        TheManager::drv_camera.reset();
    }

    static void frame() { Engine::instance().runFrame(Time::kFixedDeltaTime); }
    static void run(float seconds) {
        for (int i = 0; i < int(seconds / Time::kFixedDeltaTime + 0.5f); ++i) frame();
    }
    // A trigger volume with a tag (a box collider marked as trigger).
    static Node* volume(const char* name, const char* tag, Vec3 pos = {}, Vec3 size = {2, 2, 2}) {
        Node* n = Node::create(name);
        n->setTag(tag);
        n->transform().setPosition(pos);
        auto* box = n->addComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return n;
    }
    void moveCar(Vec3 p) { car->transform().setPosition(p); }
    // The car flies: lands once, then takes off from `from`.
    void takeOffFrom(Vec3 from) {
        moveCar(from);
        handler->stepGrounded(true, true);
        handler->stepGrounded(false, false);
    }
    // Physics steps with both wheels off the ground.
    void fly(float seconds) {
        for (float t = 0; t < seconds; t += Time::kFixedDeltaTime)
            handler->stepGrounded(false, false);
    }

    ProfileStore store;
    Node* car = nullptr;
    Rigidbody* body = nullptr;
    VehicleController* vehicle = nullptr;
    CarCollision* handler = nullptr;
    VehicleCamera* camera = nullptr;
    Node* menuNode = nullptr;
    MenuController* menu = nullptr;
};

}  // namespace mc
