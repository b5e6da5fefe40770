// PressScale: a button that shrinks slightly while it is held (given to popped-in panel buttons).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class PressScale final : public Component {
    MC_COMPONENT(PressScale)
public:
    float pressedScale = 0.92f;
    void start() override;

private:
    Vec3 restScale_{1, 1, 1};
};

}  // namespace mc
