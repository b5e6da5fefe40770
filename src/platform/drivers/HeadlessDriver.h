// The headless driver: no window; every frame advances real time by exactly the fixed frame
// time (no wall clock), so runs are deterministic and as fast as the machine allows.
#pragma once
#include "platform/drivers/Driver.h"
#include "platform/core/LaunchOptions.h"

namespace mc {

class HeadlessDriver final : public Driver {
public:
    explicit HeadlessDriver(const LaunchOptions& options);
    const char* name() const override { return "headless"; }
    int run(const FrameHook& beforeFrame) override;
    // Frames run by the last run() (a --max-frames stop shows as framesRun() == maxFrames).
    int framesRun() const { return frames_; }
    bool stoppedByFrameLimit() const { return limitHit_; }

private:
    float frameTime_;
    int maxFrames_;
    int frames_ = 0;
    bool limitHit_ = false;
};

}  // namespace mc
