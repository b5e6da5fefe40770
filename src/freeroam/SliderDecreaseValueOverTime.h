// SliderDecreaseValueOverTime: a draining bar. Every frame it lowers the bar's value by frame
// time / duration (game time); setting the duration fills it again.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class ProgressBar;

class SliderDecreaseValueOverTime final : public Component {
    MC_COMPONENT(SliderDecreaseValueOverTime)
public:
    float duration = 10;
    Handle<ProgressBar> bar;  // on this object when unset

    void setDuration(float seconds);
    MC_HANDLES(bar)
    void update() override;
};

}  // namespace mc
