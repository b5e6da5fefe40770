// ColorHuePicker: hue strip slider.
#include "garage/ColorHuePicker.h"
#include "garage/TuningColorSetter.h"
#include "platform/core/Node.h"
#include "platform/ui/Slider.h"

namespace mc {

// Links the slider and the colour editor in both directions: a move of the slider goes to the
// TuningColorSetter found under the parent node, and a colour message comes back through SetColor.
// The loading_ flag keeps that returned value from being sent out again as a new edit.
void ColorHuePicker::awake() {
    if (Slider* s = node()->getComponent<Slider>())
        s->addChangeListener([this](float v) {
            if (loading_) return;
            Node* parent = node()->parent();
            if (TuningColorSetter* t =
                    parent ? parent->getComponentInChildren<TuningColorSetter>(true) : nullptr)
                t->SetHue(v);
        });
}

void ColorHuePicker::SetColor(float h, float, float, float) {
    loading_ = true;
    if (Slider* s = node()->getComponent<Slider>()) s->setValue(h, false);
    loading_ = false;
}

void ColorHuePicker::declareOperations(Operations& ops) {
    // A loaded colour and an applied edit both put the thumb at the hue.
    for (const char* message : {"SetColor", "OnColorChange"})
        ops.addRaw(message, [](Component& c, const Args& a) {
            // All four values are read by index, so a shorter message is dropped.
            if (a.size() >= 4)
                static_cast<ColorHuePicker&>(c).SetColor(a[0].asFloat(), a[1].asFloat(),
                                                         a[2].asFloat(), a[3].asFloat());
        });
}

}  // namespace mc
