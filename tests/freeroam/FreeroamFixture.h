// Test fixture for the free-roam game code: a clean engine, an in-memory profile store, and a
// drive controller with its world set-up object made on an inactive node (so no car is built:
// each test wires only what it needs).
#pragma once
#include <gtest/gtest.h>
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/store/ProfileStore.h"
#include "profile/TheManager.h"

namespace mc {

class FreeroamTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Log::clear();
        ProfileStore::setActive(&store);
        TheManager::currentCarID = "010";
        TheManager::currentPlayerName.clear();
        controllerNode = Node::create("MenuController");
        controllerNode->setActive(false);
        gpm = controllerNode->addComponent<GamePlayManager>();
        menu = controllerNode->addComponent<MenuController>();
        menu->gpm = gpm;
        gpm->menuController = menu;
    }
    void TearDown() override {
        Engine::resetAll();
        ProfileStore::setActive(nullptr);
        TheManager::carCollision.reset();
        TheManager::carObject.reset();
        TheManager::drv_controller.reset();
        TheManager::mainGamePlayCam.reset();
        TheManager::headLight.reset();
        TheManager::trafficMode = false;
    }

    ProfileStore store;
    Node* controllerNode = nullptr;
    GamePlayManager* gpm = nullptr;
    MenuController* menu = nullptr;
};

}  // namespace mc
