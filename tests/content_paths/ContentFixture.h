// Shared fixture of the content path tests: a clean engine with every content area registered
// and the JSON data of the source tree.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include "GameModules.h"
#include "content/misc/MiscContent.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace mc::test {

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        Log::setEcho(false);
        Log::clear();
        Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
        registerGameModules();
        registerMiscContent();  // re-registering a path replaces its factory, so this is harmless once wired
    }
    void TearDown() override { Engine::resetAll(); }
};

}  // namespace mc::test
