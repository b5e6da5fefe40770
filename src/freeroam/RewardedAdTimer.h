// RewardedAdTimer: the cool-down display of the rewarded-video button: a fill sprite growing over
// 100 s from the moment the cool-down started, the button disabled until it is full. The
// progress is class-wide, so it runs on across screens and new instances.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Button;
class Image;

class RewardedAdTimer final : public Component {
    MC_COMPONENT(RewardedAdTimer)
public:
    static constexpr float kCoolDownSeconds = 100;
    static inline int opened = 0;
    static inline float value = 1;
    static inline float startedTime = 0;
    Handle<Image> sprite;
    Handle<Button> button;

    // Starts a cool-down now (the rewarded-video flow calls it after a video).
    static void startCoolDown();

    MC_HANDLES(sprite, button)
    void awake() override;
    void update() override;
};

}  // namespace mc
