// AmbientOcclusion: screen-space ambient occlusion on a camera, drawn while enabled and the
// graphics level allows it.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class AmbientOcclusion final : public Component {
    MC_COMPONENT(AmbientOcclusion)
public:
    float intensity = 1.0f;
    float radius = 0.6f;  // metres
};

}  // namespace mc
