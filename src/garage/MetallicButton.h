// MetallicButton: one metal swatch of the metal editor: its colour, metal finish and price
// multiplier; a click applies it to the part being plated.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;
class TuningColorSetter;

class MetallicButton final : public Component {
    MC_COMPONENT(MetallicButton)
public:
    Handle<TuningColorSetter> tcs;
    Color metallicColor = Color::white();
    float metallic = 1;
    int priceMultiplier = 1;
    Handle<MainGarageManager> mgm;
    MC_HANDLES(tcs, mgm)
    void awake() override;
    void OnClick();
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
