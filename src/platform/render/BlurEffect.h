// BlurEffect: an image effect on a camera (pause and menu backgrounds); the renderer blurs the
// camera's picture while the component is enabled.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class BlurEffect final : public Component {
    MC_COMPONENT(BlurEffect)
public:
    float blurSize = 1.0f;  // spread of the taps in pixels at 720p
    int iterations = 2;     // separable passes
};

}  // namespace mc
