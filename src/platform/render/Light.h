// Light: the sun (directional, with shadows), spot lights (head lights) and point lights.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Light final : public Component {
    MC_COMPONENT(Light)
public:
    enum class Type : uint8_t { Directional, Spot, Point };
    Type type = Type::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees, full cone
    bool shadows = false;
    bool applyColor(Color c) override {
        color = c;
        return true;
    }
    bool readColor(Color& c) const override {
        c = color;
        return true;
    }
};

}  // namespace mc
