// ProgressBar: shows a value 0..1 as the fill amount of an image: a horizontal bar or a radial
// ring (the image on this node when no fill image is set).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Image;

class ProgressBar : public Component {
    MC_COMPONENT(ProgressBar)
public:
    enum class Mode : uint8_t { Horizontal, Radial };
    Mode mode = Mode::Horizontal;
    Handle<Image> fill;
    MC_HANDLES(fill)

    float value() const { return value_; }
    void setValue(float v);
    void awake() override { setValue(value_); }
    Image* fillImage() const;

private:
    float value_ = 0;
};

}  // namespace mc
