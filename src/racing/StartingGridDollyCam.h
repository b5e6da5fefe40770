// StartingGridDollyCam: the camera that flies in to the starting grid before the countdown.
// After all objects moved each frame it moves towards the aim (the target plus an offset in the
// target's axes) by at most speed x frame time, never past it; once nearer than lookDistance it
// looks at the target; nearer than stopDistance it tells the race display (IniciaStartGird) and
// disables itself. Whenever it is enabled it returns to where it was created.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class UiManager;

class StartingGridDollyCam final : public Component {
    MC_COMPONENT(StartingGridDollyCam)
public:
    Handle<Node> target;
    Handle<UiManager> camManager;
    float speed = 4;
    float stopDistance = 3;
    float lookDistance = 10;
    bool lookAtTarget = false;
    Vec3 targetOffSet{};
    Vec3 resetPosition{};
    Quat resetRotation{};

    Vec3 aim() const;

    MC_HANDLES(target, camManager)
    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    bool recorded_ = false;
};

}  // namespace mc
