// RenderTestLabel: draws a titled panel with an English and a Chinese line through Draw2D every
// frame (the render test scene's label; also a quick check that text renders).
#pragma once
#include <memory>
#include <string>
#include "platform/core/Component.h"

namespace mc {

class Texture;

class RenderTestLabel final : public Component {
    MC_COMPONENT(RenderTestLabel)
public:
    Vec2 position{40, 40};  // top-left of the panel, screen pixels
    float sizePx = 40;
    std::string text = "motocity 摩托城";
    std::string subtitle;
    Color panelColor = Color(0.05f, 0.06f, 0.10f, 0.85f);
    Color textColor = Color::white();
    // An optional picture (e.g. a camera's render target) framed at pictureRect.
    std::shared_ptr<Texture> picture;
    Rect pictureRect;

    // The panel rectangle that update() draws (tests look for text pixels inside it).
    Rect panelRect() const;
    void update() override;
};

}  // namespace mc
