// TuningColorSetter: the garage's colour editor. It holds the colour being edited as hue,
// saturation, brightness and alpha, loads a colour into its pickers, and applies the edit to the
// bike's shared materials by painting type (whole body, one part, windows, vinyl tint, metal
// swatch on the body or a part, LED glow).
#pragma once
#include <memory>
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Material;

class TuningColorSetter final : public Component {
    MC_COMPONENT(TuningColorSetter)
public:
    Color colorToSet;
    std::string paintingType;
    std::shared_ptr<Material> materialToSet;
    Vec4 color{0, 0, 1, 1};  // hue, saturation, brightness, alpha (0..1)
    float transparency = 1;
    float softness = 1;
    float metallic = 0;

    static Vec4 toHSB(Color c);
    static Color fromHSB(Vec4 hsb);
    Color rgb() const { return fromHSB(color); }

    void SetThumpPositions();
    void ApplyColor();
    void SetHue(float hue);
    void SetSaturationBrightness(float sb_x, float sb_y);
    void declareOperations(Operations& ops) override;

private:
    void broadcast(const char* message);
};

}  // namespace mc
