// Headless frame loop with a fixed frame time.
#include "platform/drivers/HeadlessDriver.h"
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/drivers/StopSignal.h"
#include "platform/input/Input.h"

namespace mc {

// Steps the engine with one constant frame time. A fixedDt that is not finite or not above 0
// becomes 1/60. run() repeats stop checks, a new input frame, the hook and an engine frame.
HeadlessDriver::HeadlessDriver(const LaunchOptions& options)
    : frameTime_(std::isfinite(options.fixedDt) && options.fixedDt > 0 ? options.fixedDt
                                                                       : 1.0f / 60.0f),
      maxFrames_(options.maxFrames) {
    Application::setHeadless(true);
    Application::setScreenSize(options.windowW, options.windowH);
}

int HeadlessDriver::run(const FrameHook& beforeFrame) {
    Engine& engine = Engine::instance();
    frames_ = 0;
    limitHit_ = false;
    while (!engine.quitRequested()) {
        if (StopSignal::received()) engine.requestQuit(engine.exitCode());
        if (engine.quitRequested()) break;
        // A limit of 0 or less never stops the loop; with 3 it stops after three full frames.
        if (maxFrames_ > 0 && frames_ >= maxFrames_) {
            limitHit_ = true;
            break;
        }
        Input::newFrame();
        if (beforeFrame) beforeFrame();
        // The hook may ask to quit, and then this frame is neither run nor counted.
        if (engine.quitRequested()) break;
        engine.runFrame(frameTime_);
        ++frames_;
    }
    return engine.exitCode();
}

}  // namespace mc
