/*
 * Shows and enforces the wait between rewarded videos. The state is static: value runs from 0
 * (just started) to 1 (ready), and startCoolDown resets it without needing an instance. Each
 * update then derives value from real time and applies it to that instance's sprite and button.
 */
#include "freeroam/RewardedAdTimer.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace mc {

void RewardedAdTimer::startCoolDown() {
    value = 0;
    startedTime = Time::realtimeSinceStartup();
}

void RewardedAdTimer::awake() {
    if (!sprite)
        if (Node* n = node()->findDeep("coolDownFill")) sprite = n->getComponent<Image>();
    if (!button) button = node()->getComponent<Button>();
    ++opened;
    // Only the first awake of the class sets the ready state.
    if (opened != 1) return;  // a later instance leaves a running cool-down alone
    if (Image* s = sprite.get()) s->fillAmount = 1;
    if (Button* b = button.get()) b->setInteractable(true);
    value = 1;
    startedTime = Time::realtimeSinceStartup();
}

void RewardedAdTimer::update() {
    Image* s = sprite.get();
    Button* b = button.get();
    if (value < 1) {
        // 25 seconds after the start this gives 0.25. The update that reaches 1 still disables the
        // button; the next one enables it.
        value = (Time::realtimeSinceStartup() - startedTime) / kCoolDownSeconds;
        if (s) s->fillAmount = std::clamp(value, 0.0f, 1.0f);
        if (b) b->setInteractable(false);
    } else {
        if (b) b->setInteractable(true);
        if (s) s->fillAmount = 1;
    }
}

}  // namespace mc
