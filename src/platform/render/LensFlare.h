// LensFlare: a glow sprite at the node (car lights, street lamps) whose brightness the game sets.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LensFlare final : public Component {
    MC_COMPONENT(LensFlare)
public:
    float brightness = 1.0f;
    Color color = Color::white();
    float fadeSpeed = 3.0f;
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
