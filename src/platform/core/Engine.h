// Engine: owns the nodes, the services and the frame loop.
// One frame: input events -> physics steps (fixedUpdate, world step, queued trigger and contact
// events) -> update -> timed sequences -> lateUpdate -> tweens -> draw -> end of frame (end-of-
// frame waits, deferred destruction, scene load, services' endOfFrame).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mc {

class EngineService;
class Node;

class Engine {
public:
    static Engine& instance();
    // Destroys every node and service and resets time, scenes, tweens and the resource cache
    // (tests use this to start clean).
    static void resetAll();
    // State kept by the modules above the engine (input) that resetAll clears as well; each
    // module adds its own reset when it is linked in.
    static void addResetHook(void (*reset)());

    void addService(std::unique_ptr<EngineService> s);
    const std::vector<std::unique_ptr<EngineService>>& services() const { return services_; }
    template <class T>
    T* service() const {
        for (auto& s : services_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Runs one frame that advanced realDelta seconds of real time.
    void runFrame(float realDelta);
    // Runs frames of fixed length until the predicate is true or maxFrames passed (no input: the
    // drivers start each frame's input before they run it).
    int runFramesUntil(float frameDelta, int maxFrames, const std::function<bool()>& pred);

    void requestQuit(int exitCode = 0);
    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }

    // Application focus and pause (window focus, backgrounding); forwarded to components.
    void setApplicationFocus(bool focused);
    void setApplicationPaused(bool paused);
    void shutdown();

    // Debug counter: heap allocations made during the last frame's game work (when tracked).
    size_t framesRun() const { return frames_; }

private:
    Engine() = default;
    std::vector<std::unique_ptr<EngineService>> services_;
    bool quit_ = false;
    int exitCode_ = 0;
    size_t frames_ = 0;
    double fixedAccumulator_ = 0;
};

}  // namespace mc
