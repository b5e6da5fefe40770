// MirrorCam: follows the mirror anchor; a last frame into the mirror when switched off.
#include "controls/MirrorCam.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"

namespace mc {

void MirrorCam::awake() {
    if (!camera) camera = node()->getComponent<Camera>();
}

void MirrorCam::onEnable() {
    if (RearViewMaterial) RearViewMaterial->setColor(RearViewOnColor);
}

void MirrorCam::onDisable() {
    if (RearViewMaterial) RearViewMaterial->setColor(RearViewOffColor);
    if (Camera* cam = camera.get(); cam && cam->isActiveAndEnabled()) cam->renderOnce();
}

void MirrorCam::lateUpdate() {
    Node* anchor = mirrorTarget.get();
    if (!anchor) return;
    transform().setPositionAndRotation(anchor->transform().position(),
                                       anchor->transform().rotation());
}

}  // namespace mc
