// bomsphere: schedules its removal once.
#include "freeroam/bomsphere.h"
#include "platform/core/Node.h"

namespace mc {

void bomsphere::update() {
    if (scheduled_) return;
    scheduled_ = true;
    destroy(node(), 0.5f);
}

}  // namespace mc
