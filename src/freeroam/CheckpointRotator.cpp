#include "freeroam/CheckpointRotator.h"
#include <algorithm>
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

void CheckpointRotator::setColor(Color c) {
    color_ = c;
    Node* sign = mainSprite.get();
    if (!sign) return;
    // The sign is drawn see-through in the colour; its faint alpha is lifted for the screen.
    const Color shown(c.r, c.g, c.b, std::clamp(c.a * 3.0f, 0.25f, 0.85f));
    for (MeshRenderer* r : sign->getComponentsInChildren<MeshRenderer>(true)) r->tint = shown;
}

void CheckpointRotator::lateUpdate() {
    if (Camera* cam = Camera::main())
        node()->transform().setRotation(
            Quat::euler(0, cam->node()->transform().eulerAngles().y, 0));
}

}  // namespace mc
