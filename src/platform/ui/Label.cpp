// Label: text measuring and drawing inside the widget's rectangle.
#include "platform/ui/Label.h"
#include "platform/render/Draw2D.h"

namespace mc {

// Measures text in canvas units for layout but draws it in screen pixels. draw scales the font by
// the frame, measures again at that size and places the block within the widget's screen bounds.
Label::Label() { sizeDelta = {160, 40}; }

Vec2 Label::preferredSize() const {
    return Draw2D::measureText(text, fontSize, wrap ? sizeDelta.x : 0.0f);
}

void Label::draw(const UiFrame& f, float groupAlpha) const {
    Color c = color;
    c.a *= groupAlpha;
    if (text.empty() || c.a <= 0) return;
    float px = fontSize * f.toScreen.scaleY();
    if (px < 0.5f) return;
    Rect box = f.screenBounds();
    float wrapWidth = wrap ? box.w : 0.0f;
    Vec2 size = Draw2D::measureText(text, px, wrapWidth);
    // Screen y runs down, so this is the top edge; text 40 high centred in a 100-high box starts
    // 30 lower.
    float y = box.y;
    if (verticalAlign == VerticalAlign::Middle)
        y = box.y + (box.h - size.y) * 0.5f;
    else if (verticalAlign == VerticalAlign::Bottom)
        y = box.y + box.h - size.y;
    TextAlign a = align;
    float x = a == TextAlign::Left
                  ? box.x
                  : (a == TextAlign::Center ? box.x + box.w * 0.5f : box.x + box.w);
    Draw2D::text(text, {x, y}, px, c, a, wrapWidth);
}

}  // namespace mc
