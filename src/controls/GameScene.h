// GameScene: the menu shell's pedal-and-arrow integrator. It shows the in-game panel, whose
// buttons set its fields, and turns them into the car's throttle and steering every frame with
// the throttle pedal's ramp and the arrows' ramps (fixed sensitivity 2) — only in a scene
// without free roam's own controls, which then stay the one writer of those inputs.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class GameScene final : public Component {
    MC_COMPONENT(GameScene)
public:
    Handle<Component> menuController;  // the free-roam drive controller, when the scene has one
    bool pressed = false;
    float input = 0, direction = 0;
    bool right = false, left = false, rpressing = false, lpressing = false;
    float rightInput = 0, leftInput = 0;
    float gravity = 1.8f;
    static inline float sensitivity = 2.0f;
    MC_HANDLES(menuController)

    // Asks the publishing-channel service for its operation "onReqOperate" with index 2.
    void ShowAd();
    // Panel bindings: the throttle, right and left buttons' press (true) and release (false).
    void GasPress(bool down);
    void RightPress(bool down);
    void LeftPress(bool down);
    // Releasing either arrow stops that arrow and zeroes both steering values at once.
    void ArrowRelease(bool leftArrow);
    // Free roam's own controls (pedals, arrows, wheel, tilt) are in the scene: they write the
    // vehicle inputs, and this integrator stays out of the way.
    bool freeroamControlsPresent() const { return freeroamControls_; }
    // The result panels of a run (win, lost).
    void ShowWinPanel();
    void ShowLostPanel();

    void declareOperations(Operations& ops) override;
    void awake() override;
    void start() override;
    void update() override;
    // The in-game panel goes with the ride (whichever way the scene is left).
    void onDestroy() override;

private:
    // Binds the in-game panel's pedals and arrows to this integrator, or hides them.
    void bindPanel();
    bool freeroamControls_ = false;
};

}  // namespace mc
