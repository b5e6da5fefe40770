// GpsCam: follows the map anchor and switches the map material's colour.
#include "controls/GpsCam.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"

namespace mc {

// Enabling and disabling only recolour the map material; the late update copies the anchor's pose
// and then counts frames towards a manual redraw, so a redraw sees the new pose.
void GpsCam::awake() {
    if (!camera) camera = node()->getComponent<Camera>();
    if (!transform) transform = node();
}

void GpsCam::onEnable() {
    if (MiniMapMaterial) MiniMapMaterial->setColor(MiniMapOnColor);
}

void GpsCam::onDisable() {
    if (MiniMapMaterial) MiniMapMaterial->setColor(MiniMapOffColor);
}

void GpsCam::lateUpdate() {
    Node* anchor = mapTarget.get();
    Node* moved = transform.get();
    if (anchor && moved)
        moved->transform().setPositionAndRotation(anchor->transform().position(),
                                                  anchor->transform().rotation());
    if (redrawFrames <= 0) return;
    // With `redrawFrames` at 3, two frames return here and the third draws. A camera left enabled
    // is skipped below.
    if (++framesSinceRedraw_ < redrawFrames) return;
    framesSinceRedraw_ = 0;
    if (Camera* cam = camera.get(); cam && !cam->enabled()) cam->renderOnce();
}

}  // namespace mc
