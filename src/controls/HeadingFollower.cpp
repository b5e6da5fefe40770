// HeadingFollower: the followed frame (heading only or full), offset and turned.
#include "controls/HeadingFollower.h"
#include <cmath>
#include "platform/core/Node.h"
#include "profile/TheManager.h"

namespace mc {

void HeadingFollower::lateUpdate() {
    Node* t = target.get();
    if (!t) t = TheManager::carObject.get();
    if (!t) return;
    follow(t->transform().position(), t->transform().rotation());
}

void HeadingFollower::follow(Vec3 position, Quat rotation) {
    Quat frame = rotation;
    if (headingOnly) {
        const Vec3 f = rotation * Vec3::forward();
        // Straight up or down has no heading: keep the last one.
        if (f.x * f.x + f.z * f.z < 1e-8f) return;
        frame = Quat::euler(0, std::atan2(f.x, f.z) * 57.29578f, 0);
    }
    transform().setPositionAndRotation(position + frame * offset, frame * Quat::euler(eulerOffset));
}

}  // namespace mc
