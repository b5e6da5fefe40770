// HeadingFollower: a rotation helper that keeps its node at a point fixed to the player's bike
// (or to `target` when set): at the bike's position plus `offset` turned by the bike's heading
// (yaw only, so leaning and pitching leave it level) or by its whole rotation, and turned by
// `eulerOffset` on top. The mini-map and mirror anchors are such nodes.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class HeadingFollower final : public Component {
    MC_COMPONENT(HeadingFollower)
public:
    Handle<Node> target;       // the node to follow; the player's car when unset
    Vec3 offset{0, 0, 0};      // in the followed frame
    Vec3 eulerOffset{0, 0, 0};  // degrees, applied after the followed rotation
    bool headingOnly = true;   // follow the yaw alone

    MC_HANDLES(target)
    int runOrder() const override { return -50; }  // before the cameras that copy this pose
    void lateUpdate() override;
    // The pose for a followed position and rotation.
    void follow(Vec3 position, Quat rotation);
};

}  // namespace mc
