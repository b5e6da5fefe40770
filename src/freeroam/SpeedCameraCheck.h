// SpeedCameraCheck: the drive controller's part for speed cameras: the capture at or above the
// required speed (cash, level points, the next-level camera, the captured shot looking back at the
// car), the too-slow overlay from 30 km/h, the promotion check and the promotion screen.
#pragma once
#include <memory>
#include "freeroam/MenuPart.h"
#include "platform/core/Component.h"

namespace mc {

class AudioClip;
class MenuController;

class SpeedCameraCheck final : public MenuPart {
public:
    static constexpr float kTooSlowFrom = 30;  // km/h
    // The speed comes from the body's velocity in m/s: a bike sent at exactly the required speed
    // reads a few millionths below it, so speeds are compared to a hundredth of a km/h.
    static constexpr float kSpeedTolerance = 0.005f;
    static constexpr int kTopLeague = 10;
    // The captured shot: the camera this far ahead of the bike and this high, looking down a little.
    static constexpr float kShotDistance = 7.5f;
    static constexpr float kShotHeight = 1.8f;
    static constexpr float kShotPitch = 8.0f;

    float currentSpeed = 0;
    std::shared_ptr<AudioClip> speedCapturedClip;
    Handle<Node> speedCapturedParent, flash, tooSlowParent, tooSlowBackground, tooSlowBackEffect,
        tooSlowCapturedPivot, tooSlowRequiredPivot, tooSlowText, nextLevelParent;
    // The speeds shown by the overlays (passing speed, required speed).
    float lastRequired = 0;
    int lastReward = 0;

    void SpeedCamera();
    void DisableCapturedSpeed();
    void DisableFlash();
    void DisableTooSlow();
    void CheckForNextLeague();
    void NextLeague();
    void DisableNextLeagueParent();

    static void declare(Operations& ops);
};

}  // namespace mc
