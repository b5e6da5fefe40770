// MenuPause: a pause driven by a toggle, whose hit area is the opaque part of its picture. Turning
// the toggle on stops game time and mutes the master volume, remembering both; turning it off
// restores them. Leaving the scene while paused restores them too.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Image;
class Toggle;

class MenuPause final : public Component {
    MC_COMPONENT(MenuPause)
public:
    static constexpr float kHitAlpha = 0.1f;
    Handle<Toggle> menuToggle;
    Handle<Image> image;
    bool paused = false;
    float timeScaleRef = 1;
    float volumeRef = 1;

    void MenuOn();
    void MenuOff();
    void OnMenuStatusChange(bool on);

    MC_HANDLES(menuToggle, image)
    void declareOperations(Operations& ops) override;
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace mc
