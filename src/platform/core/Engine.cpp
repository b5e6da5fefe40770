// The frame loop. One frame: services' frameBegin (UI takes pointer events) -> physics steps
// (fixedUpdate, beforeFixedStep, fixedStep) -> starts, update -> afterUpdate -> timed sequences
// and delayed calls -> lateUpdate -> tweens -> afterLateUpdate -> render -> end-of-frame waits ->
// deferred destruction -> deferred scene load -> endOfFrame.
#include "platform/core/Engine.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/EngineService.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"

namespace mc {

namespace {
// Drives the game from one Engine instance: runFrame updates the clocks first, then takes
// services, components, timed work and tweens through their phases, so they all see the same
// frame's deltas. Game time left over from physics steps carries into the next frame. Focus, pause
// and quit go out to started components, and resetAll tears the whole state down for a fresh
// start.
constexpr int kMaxStepsPerFrame = 5;

// A function-local static is built on first use, so other modules can add hooks during static
// initialisation in any order.
std::vector<void (*)()>& resetHooks() {
    static std::vector<void (*)()> hooks;
    return hooks;
}

template <class F>
void forEachComponent(F&& fn) {
    // Ids are gathered first and looked up again before each call, so a callback may destroy
    // components without leaving a dangling pointer here. Components added during the broadcast
    // are not reached.
    std::vector<ObjectId> ids;
    for (Node* r : Node::roots())
        r->visit(false, [&](const Node& n) {
            for (auto& c : n.components()) ids.push_back(c->id());
            return true;
        });
    for (ObjectId id : ids)
        if (auto* c = static_cast<Component*>(Object::lookup(id)); c && c->started()) fn(c);
}
}  // namespace

Engine& Engine::instance() {
    static Engine e;
    return e;
}

void Engine::addService(std::unique_ptr<EngineService> s) {
    if (!s) return;
    int order = s->serviceOrder();
    // upper_bound inserts after equal orders, so services with the same order keep the sequence
    // they were added in.
    auto it = std::upper_bound(
        services_.begin(), services_.end(), order,
        [](int o, const std::unique_ptr<EngineService>& x) { return o < x->serviceOrder(); });
    services_.insert(it, std::move(s));
}

void Engine::runFrame(float realDelta) {
    // A NaN or infinity would otherwise stay in the running time totals for good.
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    ++Time::frame_;
    ++frames_;
    float gameDelta = realDelta * Time::timeScale_;
    Time::realDelta_ = realDelta;
    Time::gameDelta_ = gameDelta;
    Time::realTime_ += realDelta;
    Time::gameTime_ += gameDelta;
    Clock::frameAdvanced(realDelta);

    for (auto& s : services_) s->frameBegin();

    // Physics steps at a fixed 0.02 s of game time; at most a few per frame, the rest dropped.
    fixedAccumulator_ += gameDelta;
    int steps = 0;
    // The small tolerance lets a sum that rounding left just under one step still count as a step.
    // Subtracting may then dip below zero, hence the clamp at the end of the loop.
    while (fixedAccumulator_ >= Time::kFixedDeltaTime - 1e-7) {
        // A 0.25 s frame at time scale 1 holds twelve steps. Five run, leaving 0.15, and fmod
        // keeps only about 0.01, so a slow frame does not load the following ones with catch-up
        // steps.
        if (steps == kMaxStepsPerFrame) {
            fixedAccumulator_ =
                std::fmod(fixedAccumulator_, static_cast<double>(Time::kFixedDeltaTime));
            break;
        }
        if (steps == 0) Lifecycle::runPendingStarts();  // starts come before the first fixedUpdate
        Time::inFixed_ = true;
        Lifecycle::runFixedUpdate();
        for (auto& s : services_) s->beforeFixedStep(Time::kFixedDeltaTime);
        for (auto& s : services_) s->fixedStep(Time::kFixedDeltaTime);
        Time::inFixed_ = false;
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
        ++steps;
    }
    // The part of a step still waiting: 0.005 s left over gives 0.25.
    Time::fixedAlpha_ = static_cast<float>(fixedAccumulator_ / Time::kFixedDeltaTime);

    // Needed even after the call in the physics loop, for frames without a step and for starts
    // queued during the steps.
    Lifecycle::runPendingStarts();
    SceneLoader::startsRan();
    Lifecycle::runUpdate();
    for (auto& s : services_) s->afterUpdate();
    Scheduler::runTimed();
    Lifecycle::runLateUpdate();
    Tween::step(gameDelta, realDelta);
    for (auto& s : services_) s->afterLateUpdate();
    for (auto& s : services_) s->render();
    Scheduler::runEndOfFrame();
    // Destruction waits until drawing and end-of-frame waits are over, and comes before the scene
    // load so that the old objects go first.
    Lifecycle::flushDestroyed();
    SceneLoader::runPendingLoad();
    for (auto& s : services_) s->endOfFrame();
}

void Engine::addResetHook(void (*reset)()) {
    auto& hooks = resetHooks();
    // Adding the same function twice still runs it once per reset.
    if (std::find(hooks.begin(), hooks.end(), reset) == hooks.end()) hooks.push_back(reset);
}

// The predicate is tested before each frame, so one that is already true returns 0 without running
// any. An empty predicate runs all maxFrames. A result equal to maxFrames does not tell whether
// the predicate came true on the last frame.
int Engine::runFramesUntil(float frameDelta, int maxFrames, const std::function<bool()>& pred) {
    int n = 0;
    while (n < maxFrames && !(pred && pred())) {
        runFrame(frameDelta);
        ++n;
    }
    return n;
}

void Engine::requestQuit(int exitCode) {
    if (quit_) return;  // the first request decides the exit code
    quit_ = true;
    exitCode_ = exitCode;
}

void Engine::setApplicationFocus(bool focused) {
    Application::setFocused(focused);
    forEachComponent([focused](Component* c) { c->onApplicationFocus(focused); });
}

void Engine::setApplicationPaused(bool paused) {
    for (auto& s : services_) s->applicationPause(paused);
    forEachComponent([paused](Component* c) { c->onApplicationPause(paused); });
}

void Engine::shutdown() {
    forEachComponent([](Component* c) { c->onApplicationQuit(); });
    for (auto& s : services_) s->shutdown();
}

void Engine::resetAll() {
    Engine& e = instance();
    Lifecycle::reset();
    Scheduler::reset();
    // Ids again, since destroying one root may take others with it.
    std::vector<ObjectId> roots;
    for (Node* r : World::roots()) roots.push_back(r->id());
    for (ObjectId id : roots)
        if (auto* r = static_cast<Node*>(Object::lookup(id))) Lifecycle::destroyNow(r);
    Lifecycle::reset();
    Tween::clear();
    Resources::clear();
    // Template roots no Template asset owns.
    std::vector<Node*> loose = World::templates();
    for (Node* t : loose) delete t;
    // Services outlive the nodes, so components being destroyed can still find them.
    for (auto& s : e.services_) s->shutdown();
    e.services_.clear();
    SceneLoader::reset();
    Scheduler::reset();
    Time::reset();
    Clock::reset();
    // The hooks stay registered, so later resets run them too.
    for (auto reset : resetHooks()) reset();
    e.quit_ = false;
    e.exitCode_ = 0;
    e.frames_ = 0;
    e.fixedAccumulator_ = 0;
}

}  // namespace mc
