// PlayerControl: a walking development view: the "Vertical" and "Horizontal" axes move the body
// at `speed` (times `run` while left Shift is held, `walk` otherwise), and it follows the
// ground's height found by a ray cast down from 2 m ahead of it.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class PlayerControl final : public Component {
    MC_COMPONENT(PlayerControl)
public:
    float walk = 1;
    float run = 1.5f;
    float speed = 10;
    float bodyHeight = 1.7f;  // eye height of the body above the ground

    void update() override;
};

}  // namespace mc
