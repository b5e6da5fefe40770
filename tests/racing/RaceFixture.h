// Shared fixture of the race tests: a clean engine with physics and every resource registered,
// the "Race" scene loaded, and frames of 1/60 s.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include "GameModules.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsService.h"
#include "platform/store/ProfileStore.h"
#include "racing/UiManager.h"

namespace mc::test {

class RaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::resetAll();
        Log::setEcho(false);
        // __FILE__ may be relative to the build folder; tests run from other folders.
        Application::setAssetsFolder(
            (std::filesystem::path(MC_TEST_BINARY_DIR) / std::filesystem::path(__FILE__).parent_path() /
             "../../assets").lexically_normal().string());
        registerGameModules();
    }
    void SetUp() override {
        ProfileStore::setActive(&store);
        Input::reset();
        if (!Engine::instance().service<PhysicsService>())
            Engine::instance().addService(std::make_unique<PhysicsService>());
    }
    void TearDown() override {
        Input::reset();
        ProfileStore::setActive(nullptr);
    }
    void loadRace(uint64_t seed) {
        Random::seed(seed);
        SceneManager::load("Race");
        frame();  // the load happens at the end of this frame
        for (int i = 0; i < 3 && (SceneManager::loadPending() || !SceneManager::sceneStarted()); ++i)
            frame();
    }
    void frame() {
        Input::newFrame();
        Engine::instance().runFrame(1 / 60.0f);
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60); i < n; ++i) frame();
    }
    UiManager* ui() const { return Node::findObjectOfType<UiManager>(); }

    ProfileStore store;
};

}  // namespace mc::test
