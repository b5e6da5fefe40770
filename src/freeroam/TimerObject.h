// TimerObject: the countdown of a timed challenge. Every frame it takes the game frame time off
// `time`; at zero it tells the drive controller the event failed and switches itself off, so it
// reports once.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MenuController;

class TimerObject final : public Component {
    MC_COMPONENT(TimerObject)
public:
    float time = 0;  // seconds left
    Handle<MenuController> mc;

    MC_HANDLES(mc)
    void update() override;
};

}  // namespace mc
