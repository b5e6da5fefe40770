// A driver runs the frame loop: each frame it starts the input frame, injects the window
// system's events (if any), calls the frame hook (the automation runner), then runs the frame.
#pragma once
#include <functional>

namespace mc {

class Driver {
public:
    using FrameHook = std::function<void()>;
    virtual ~Driver() = default;
    virtual const char* name() const = 0;
    // Runs frames until the engine is asked to quit or the frame limit is reached; returns the
    // engine's exit code.
    virtual int run(const FrameHook& beforeFrame) = 0;
};

}  // namespace mc
