/*
 * Copies the camera's full rotation; without a camera the icon stays unturned.
 */
#include "freeroam/EventIconRotator.h"
#include "platform/core/Node.h"

namespace mc {

void EventIconRotator::lateUpdate() {
    if (Node* cam = cameraToFace.get()) node()->transform().setRotation(cam->transform().rotation());
}

}  // namespace mc
