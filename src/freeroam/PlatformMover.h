// PlatformMover: moves its object by moveDistance from its start and back, forever
// (movingTime x 1.5 seconds per leg).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class PlatformMover final : public Component {
    MC_COMPONENT(PlatformMover)
public:
    Vec3 moveDistance{};   // local offset
    float movingTime = 0;  // seconds
    void start() override;
};

}  // namespace mc
