// TrafficSpawner: connects the player's car to the traffic manager.
#include "platform/services/TrafficSpawner.h"
#include "platform/core/Node.h"
#include "platform/services/TrafficSystem.h"

namespace mc {

void TrafficSpawner::start() {
    if (TrafficSystem* t = TrafficSystem::find())
        t->setTarget(node()->parent() ? node()->parent() : node());
}

void TrafficSpawner::onDestroy() {
    TrafficSystem* t = TrafficSystem::find();
    if (t && (t->target.get() == node() || t->target.get() == node()->parent())) t->target.reset();
}

}  // namespace mc
