/*
 * Drains a progress bar evenly from full to empty and holds it at zero.
 */
#include "freeroam/SliderDecreaseValueOverTime.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/ProgressBar.h"
#include <algorithm>

namespace mc {

void SliderDecreaseValueOverTime::setDuration(float seconds) {
    duration = seconds;
    if (!bar) bar = node()->getComponent<ProgressBar>();
    if (ProgressBar* b = bar.get()) b->setValue(1);
}

void SliderDecreaseValueOverTime::update() {
    if (!bar) bar = node()->getComponent<ProgressBar>();
    ProgressBar* b = bar.get();
    // Also keeps the division below away from zero.
    if (!b || duration <= 0) return;
    // With a duration of 10, a 0.02 s frame takes off 0.002.
    b->setValue(std::max(0.0f, b->value() - Time::deltaTime() / duration));
}

}  // namespace mc
