// Game time (scaled by the time scale), real time (never scaled) and the frame count.
#pragma once
#include <cstdint>

namespace mc {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;  // physics step in game seconds

    static float time() { return static_cast<float>(gameTime_); }  // game seconds
    static double timeExact() { return gameTime_; }
    static float deltaTime();  // game seconds of this frame; fixed step inside fixedUpdate
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float unscaledDeltaTime() { return realDelta_; }
    static float realtimeSinceStartup() { return static_cast<float>(realTime_); }
    static double realTimeExact() { return realTime_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float s);  // clamped to >= 0; non-finite reads as 1
    static uint64_t frameCount() { return frame_; }
    static bool inFixedStep() { return inFixed_; }
    // Interpolation factor between the last two physics steps, for drawing.
    static float fixedAlpha() { return fixedAlpha_; }

    static void reset();  // program start / tests

private:
    friend class Engine;
    static inline double gameTime_ = 0;
    static inline double realTime_ = 0;
    static inline float gameDelta_ = 0;
    static inline float realDelta_ = 0;
    static inline float timeScale_ = 1;
    static inline uint64_t frame_ = 0;
    static inline bool inFixed_ = false;
    static inline float fixedAlpha_ = 0;
};

}  // namespace mc
