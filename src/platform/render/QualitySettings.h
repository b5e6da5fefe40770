// QualitySettings: the three graphics levels (0 low, 1 medium, 2 high) and what each one turns
// on: shadow map size (0 = no shadows), ambient occlusion, resolution scale, particle limit and
// the number of per-pixel spot/point lights.
#pragma once
#include <algorithm>

namespace mc {

class QualitySettings {
public:
    static constexpr int kLevels = 3;

    static int level() { return level_; }
    static void setLevel(int l) { level_ = std::clamp(l, 0, kLevels - 1); }
    static const char* levelName(int l) {
        static const char* names[kLevels] = {"Low", "Medium", "High"};
        return names[std::clamp(l, 0, kLevels - 1)];
    }

    static int shadowMapSize() { return kShadow[level_]; }
    static bool shadows() { return shadowMapSize() > 0; }
    static bool ambientOcclusion() { return kAo[level_]; }
    // The 3D view is drawn at this fraction of the window and scaled up; the interface is not.
    static float resolutionScale() { return kScale[level_]; }
    static float resolutionScaleOf(int l) { return kScale[std::clamp(l, 0, kLevels - 1)]; }
    // Most live particles per system (a system's own maxParticles is capped by this).
    static int particleLimit() { return kParticles[level_]; }
    static int pixelLightCount() { return kLights[level_]; }
    // Whether the image-effect blur runs at full quality (more taps) at this level.
    static int blurTaps() { return kBlurTaps[level_]; }

private:
    static constexpr int kShadow[kLevels] = {0, 1024, 2048};
    static constexpr bool kAo[kLevels] = {false, false, true};
    static constexpr float kScale[kLevels] = {0.6f, 0.8f, 1.0f};
    static constexpr int kParticles[kLevels] = {64, 256, 1000};
    static constexpr int kLights[kLevels] = {8, 8, 16};
    static constexpr int kBlurTaps[kLevels] = {5, 9, 13};
    static inline int level_ = 1;
};

}  // namespace mc
