// Game time, real time and frame count (advanced by Engine::runFrame).
#include "platform/core/Time.h"
#include <cmath>

namespace mc {

float Time::deltaTime() { return inFixed_ ? kFixedDeltaTime : gameDelta_; }

void Time::setTimeScale(float s) {
    if (!std::isfinite(s)) s = 1;
    timeScale_ = s < 0 ? 0 : s;
}

void Time::reset() {
    gameTime_ = 0;
    realTime_ = 0;
    gameDelta_ = 0;
    realDelta_ = 0;
    timeScale_ = 1;
    frame_ = 0;
    inFixed_ = false;
    fixedAlpha_ = 0;
}

}  // namespace mc
