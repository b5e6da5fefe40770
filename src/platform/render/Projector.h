// Projector: projects its material onto what lies below it (blob shadow, LED glow).
#pragma once
#include <memory>
#include "platform/core/Component.h"

namespace mc {

class Material;

class Projector final : public Component {
    MC_COMPONENT(Projector)
public:
    bool orthographic = true;
    float orthographicSize = 1.0f;
    float aspectRatio = 1.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 10.0f;
    float fieldOfView = 30.0f;
    uint32_t ignoreLayers = 0;
    std::shared_ptr<Material> material;
};

}  // namespace mc
