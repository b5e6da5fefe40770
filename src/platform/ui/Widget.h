// Widget: the rectangle of a UI node (anchors in the parent's rectangle, pivot, size, anchored
// position = the transform's local x/y, rotation z and scale from the transform), its tint colour
// and hit-test settings. Graphics (Label, Image) derive from it; behaviours (Button, Slider ...)
// sit beside it on the same node. Draw order is hierarchy order.
#pragma once
#include <memory>
#include "platform/core/Component.h"
#include "platform/ui/UiFrame.h"

namespace mc {

class Canvas;
class Texture;

class Widget : public Component {
    MC_COMPONENT(Widget)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // size beyond the anchored span (the size itself for point anchors)
    Color color = Color::white();
    // Receives pointer hits. Plain rectangles and labels default to false, images to true.
    bool raycastTarget = false;
    // With a value above 0, a hit also needs the texture's alpha above it at the point.
    float hitAlphaThreshold = 0;
    // Children are drawn and hit only inside this rectangle (scroll strips).
    bool clipChildren = false;
    // Keyboard/pad focus stays inside the topmost active node with this flag (panels).
    bool navigationScope = false;

    // Layout helpers.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    void setAnchors(Vec2 min, Vec2 max);
    void setSize(Vec2 s) { sizeDelta = s; }
    // Corner offsets from the anchors (lower-left and upper-right), as an alternative to
    // anchored position + size.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    void setOffsets(Vec2 min, Vec2 max);
    // Stretch to the parent's whole rectangle.
    void fillParent();

    // Geometry (computed now through the parents); false when not under a canvas.
    bool frame(UiFrame& out) const;
    Vec2 rectSize() const;
    bool screenRect(Rect& out) const override;
    Vec2 screenCenter() const;
    bool screenToLocal(Vec2 screen, Vec2& local) const;
    // Hit test against a known frame: inside the rectangle and, where asked, opaque there.
    bool hitTest(const UiFrame& f, Vec2 screen) const;
    // The widget's own natural size (text extent, texture size); sizeDelta for plain rects.
    virtual Vec2 preferredSize() const { return sizeDelta; }
    // Draws the widget's own graphic (children are drawn by the caller afterwards).
    virtual void draw(const UiFrame&, float /*groupAlpha*/) const {}
    Canvas* canvas() const;

    // Tween channels: alpha and colour tint (a fade group on the same node takes the alpha).
    bool applyAlpha(float a) override;
    bool readAlpha(float& a) const override;
    bool applyColor(Color c) override;
    bool readColor(Color& c) const override;

protected:
    // Texture and uv rectangle used by the alpha hit test (images).
    virtual const Texture* hitTexture() const { return nullptr; }
    virtual Rect hitUv() const { return {0, 0, 1, 1}; }
};

}  // namespace mc
