// ColorHuePicker: the hue strip of the colour editor, a slider over a rainbow. Moving it sends
// "SetHue" to the editor; a colour loaded into the editor ("SetColor") moves its thumb.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class ColorHuePicker final : public Component {
    MC_COMPONENT(ColorHuePicker)
public:
    void awake() override;
    void SetColor(float h, float s, float b, float a);
    void declareOperations(Operations& ops) override;

private:
    bool loading_ = false;
};

}  // namespace mc
