// A subsystem that plugs into the frame loop (physics, renderer, audio, store, UI ...).
// Every hook has a no-op default so each backend overrides only what it needs; a null backend
// (headless) is simply another implementation.
#pragma once
#include <string>

namespace mc {

class EngineService {
public:
    virtual ~EngineService() = default;
    virtual const char* serviceName() const = 0;
    // Lower runs first within each hook.
    virtual int serviceOrder() const { return 0; }

    virtual void frameBegin() {}                // input events are handled here
    virtual void beforeFixedStep(float) {}      // after fixedUpdate of components
    virtual void fixedStep(float) {}            // world step, then queued events dispatched
    virtual void afterUpdate() {}               // after per-frame updates
    virtual void afterLateUpdate() {}           // after after-movement updates and tweens
    virtual void render() {}                    // draw
    virtual void endOfFrame() {}                // after deferred destruction; store commits here
    virtual void sceneUnloading() {}            // before non-persistent nodes are destroyed
    virtual void sceneLoaded() {}               // after the new scene was built
    virtual void nodeDestroyed(class Node*) {}  // a node is about to be freed
    virtual void applicationPause(bool) {}
    virtual void shutdown() {}
    // Saves a PNG of the next drawn frame; false when this service cannot (headless).
    virtual bool screenshot(const std::string&) { return false; }
};

}  // namespace mc
