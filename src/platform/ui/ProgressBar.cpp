// ProgressBar: clamps the value and writes it to the fill image.
#include "platform/ui/ProgressBar.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Node.h"
#include "platform/ui/Image.h"

namespace mc {

Image* ProgressBar::fillImage() const {
    if (Image* i = fill.get()) return i;
    return node() ? node()->getComponent<Image>() : nullptr;
}

void ProgressBar::setValue(float v) {
    value_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
    if (Image* i = fillImage()) {
        i->type = Image::Type::Filled;
        i->fillMethod =
            mode == Mode::Radial ? Image::FillMethod::Radial : Image::FillMethod::Horizontal;
        i->fillAmount = value_;
    }
}

}  // namespace mc
