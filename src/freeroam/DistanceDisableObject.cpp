// DistanceDisableObject: per-frame distance test against the main camera.
#include "freeroam/DistanceDisableObject.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"

namespace mc {

void DistanceDisableObject::update() {
    Node* target = objectToDisable.get();
    Camera* cam = Camera::main();
    if (!target || !cam) return;
    const bool near = mc::distance(cam->transform().position(), transform().position()) < distance;
    if (target->activeSelf() != near) target->setActive(near);
}

}  // namespace mc
