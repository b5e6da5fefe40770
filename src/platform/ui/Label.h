// Label: a line or paragraph of text in the widget's rectangle (Latin and CJK through Draw2D),
// with size in canvas units, colour, horizontal and vertical alignment and optional wrapping.
#pragma once
#include <string>
#include "platform/ui/Widget.h"

namespace mc {

enum class TextAlign : uint8_t;
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

class Label : public Widget {
    MC_COMPONENT(Label)
public:
    Label();
    std::string text;
    float fontSize = 24;
    TextAlign align = static_cast<TextAlign>(1);  // Left, Center (default), Right
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;

    void setText(std::string t) { text = std::move(t); }

    bool readText(std::string& out) const override {
        out = text;
        return true;
    }
    Vec2 preferredSize() const override;
    void draw(const UiFrame& f, float groupAlpha) const override;
};

}  // namespace mc
