// NavArrow: an arrow above the car that points at a target; placed after all objects moved.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class NavArrow final : public Component {
    MC_COMPONENT(NavArrow)
public:
    Handle<Node> target;
    Handle<Node> carTransform;
    Vec3 above{0, 2, 0};
    MC_HANDLES(target, carTransform)
    void lateUpdate() override;
};

}  // namespace mc
