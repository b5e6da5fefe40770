// DistanceDisableObject: shows objectToDisable only while the main camera is nearer than
// `distance` (distance culling of small world details).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class DistanceDisableObject final : public Component {
    MC_COMPONENT(DistanceDisableObject)
public:
    float distance = 0;
    Handle<Node> objectToDisable;
    MC_HANDLES(objectToDisable)
    void update() override;
};

}  // namespace mc
