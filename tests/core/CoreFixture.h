// Shared fixture for core runtime tests: a clean engine per test and a recorder component.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace mc::test {

// Gives the core tests a fresh engine each and a way to see the order of lifecycle calls. Recorder
// components append their hooks to one list held in a function-local static, which files including
// this header share; the fixture empties it before each test, and tests compare it with the
// expected order.
inline std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

// Records its lifecycle calls as "<label>.<hook>".
class Recorder : public Component {
    MC_COMPONENT(Recorder)
public:
    Recorder() = default;
    explicit Recorder(std::string l, int order = 0) : label(std::move(l)), prio_(order) {}
    std::string label;
    int prio_ = 0;
    int updates = 0;
    int runOrder() const override { return prio_; }
    void awake() override { events().push_back(label + ".awake"); }
    void onEnable() override { events().push_back(label + ".enable"); }
    void start() override { events().push_back(label + ".start"); }
    // Counted instead of listed, so running frames does not bury the lifecycle events.
    void update() override { ++updates; }
    void onDisable() override { events().push_back(label + ".disable"); }
    void onDestroy() override { events().push_back(label + ".destroy"); }
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before the log and the list are cleared, so whatever the reset
        // itself writes to them is removed too.
        Engine::resetAll();
        Log::setEcho(false);
        Log::clear();
        events().clear();
    }
    void TearDown() override { Engine::resetAll(); }
    static void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Engine::instance().runFrame(dt);
    }
};

}  // namespace mc::test
