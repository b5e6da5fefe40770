// GpsCam: the mini-map camera. It moves the object in `transform` to the pose of `mapTarget`
// every frame (a top-down anchor above the bike), and lights or darkens the material that shows
// the map when it is switched on or off. Its camera may stay switched off and be drawn only
// every `redrawFrames` frames (the map moves slowly on screen; each redraw is a pass over the
// city), or be left on to draw every frame.
#pragma once
#include <memory>
#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace mc {

class Camera;
class Material;
class Node;

class GpsCam final : public Component {
    MC_COMPONENT(GpsCam)
public:
    std::shared_ptr<Material> MiniMapMaterial;
    Color MiniMapOnColor = Color(0.5f, 0.5f, 0.5f, 1);
    Color MiniMapOffColor = Color(0, 0, 0, 1);
    Handle<Node> transform;  // the object it moves (this node when unset)
    Handle<Node> mapTarget;  // the anchor it follows
    Handle<Camera> camera;   // its own camera, taken at creation
    int redrawFrames = 0;    // > 0: draws its (switched-off) camera once every this many frames

    MC_HANDLES(transform, mapTarget, camera)
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Scripts read "enabled" as whether the map is switched on.
    bool readInteractable(bool& on) const override {
        on = enabled();
        return true;
    }

private:
    int framesSinceRedraw_ = 0;
};

}  // namespace mc
