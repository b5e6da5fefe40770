// MirrorCam: the rear-view mirror camera. It takes the pose of `mirrorTarget` every frame and
// lights the mirror's material while switched on. Switched off, it darkens the material and, if
// its camera is still on, has the camera draw once more so the mirror keeps a fresh last picture.
#pragma once
#include <memory>
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace mc {

class Camera;
class Material;
class Node;

class MirrorCam final : public Component {
    MC_COMPONENT(MirrorCam)
public:
    std::shared_ptr<Material> RearViewMaterial;
    Color RearViewOnColor = Color(0.5f, 0.5f, 0.5f, 1);
    Color RearViewOffColor = Color(0, 0, 0, 1);
    Handle<Node> mirrorTarget;
    Handle<Camera> camera;  // its own camera, taken at creation

    MC_HANDLES(mirrorTarget, camera)
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Scripts read "enabled" as whether the mirror is switched on.
    bool readInteractable(bool& on) const override {
        on = enabled();
        return true;
    }
};

}  // namespace mc
