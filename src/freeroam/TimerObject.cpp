/*
 * Counts a challenge down and fails it by name on the controller's node; a non-positive starting
 * time fails on the first update.
 */
#include "freeroam/TimerObject.h"
#include "freeroam/MenuController.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace mc {

void TimerObject::update() {
    if (time > 0) time -= Time::deltaTime();
    if (time > 0) return;
    time = 0;
    node()->setActive(false);
    if (MenuController* m = mc.get()) m->node()->call("FailedEvent");
}

}  // namespace mc
