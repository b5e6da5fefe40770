// Slider: a value dragged along the widget's rectangle (horizontal or vertical) with a fill that
// grows with it and a thumb that follows it; change events go to a named operation (one float
// argument, the value) and/or listeners. Left/right (up/down) keys step it when focused.
#pragma once
#include <functional>
#include <vector>
#include "platform/ui/Selectable.h"
#include "platform/ui/UiBinding.h"

namespace mc {

class Slider : public Selectable {
    MC_COMPONENT(Slider)
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool vertical = false;
    float keyStep = 0.1f;  // fraction of the range per key press
    Handle<Widget> fill;   // stretched from the start to the value
    Handle<Widget> thumb;  // placed at the value
    UiBinding onChange;

    void visitHandles(HandleVisitor& v) override {
        v.all(targetGraphic, fill, thumb, onChange.target);
    }
    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float normalizedValue() const;
    void setNormalizedValue(float t, bool notify = true);
    void step(int direction);
    void addChangeListener(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

    void awake() override;
    void onUiDrag(const PointerData& p) override;
    bool wantsUiDrag() const override { return true; }

protected:
    void onPressed(bool down, const PointerData& p) override;

private:
    void setFromScreen(Vec2 screen);
    void updateVisuals();
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace mc
