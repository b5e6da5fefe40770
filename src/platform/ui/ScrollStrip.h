// ScrollStrip: a horizontal or vertical strip whose content is dragged, keeps moving with
// momentum after release and springs back inside its bounds. It clips its children. With
// centerOnChild it snaps to the child nearest its centre when released and reports that child;
// centerOn(child) does the same from code. Runs in real time (works while the game is paused).
#pragma once
#include <functional>
#include <vector>
#include "platform/core/Component.h"
#include "platform/ui/UiBinding.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class Widget;

class ScrollStrip : public Component, public UiPointerHandler {
    MC_COMPONENT(ScrollStrip)
public:
    bool vertical = false;
    Handle<Widget> content;  // the moving child; its children are the items
    // Strength of the fling on release: the release speed times momentumAmount / 35.
    float momentumAmount = 35;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second
    float springStrength = 10;        // approach rate of centring and of the bounds spring (1/s)
    bool centerOnChild = false;
    // Lays the items out one after another along the axis, `spacing` apart, from `padding`.
    bool arrangeItems = false;
    float spacing = 10;
    float padding = 0;
    UiBinding onCenter;  // called with the centred item's name

    void visitHandles(HandleVisitor& v) override { v.all(content, onCenter.target, centered_); }
    // Current speed of the content along the axis (units per second).
    float momentum() const { return velocity_; }
    void setMomentum(float unitsPerSecond) { velocity_ = unitsPerSecond; }
    void stopMovement();
    // Scrolls so that item (a child of the content) sits at the strip's centre.
    void centerOn(Node* item, bool animate = true);
    Node* centeredChild() const { return centered_.get(); }
    // The item nearest the centre now.
    Node* nearestChild() const;
    // An item's centre relative to the strip's centre, along the axis (units).
    float offsetFromCenter(const Node* item) const;
    void addCenterListener(std::function<void(Node*)> fn) { listeners_.push_back(std::move(fn)); }
    bool dragging() const { return dragging_; }
    float scrollPosition() const;
    void setScrollPosition(float p);
    // Positions the items (when arranging) before the strip is laid out.
    void arrange();

    void awake() override;
    void update() override;
    void onUiPress(bool down, const PointerData& p) override;
    void onUiDrag(const PointerData& p) override;
    void onUiDragEnd(const PointerData& p) override;

private:
    Widget* contentWidget() const;
    // The allowed range of the scroll position; false without content.
    bool bounds(float& lo, float& hi) const;
    // The scroll position that puts item at the centre.
    bool positionFor(const Node* item, float& out) const;
    Node* nearestTo(float position) const;
    void setCentered(Node* item);

    float velocity_ = 0;
    float frameDelta_ = 0;  // drag movement since the last update
    bool dragging_ = false;
    bool hasTarget_ = false;
    float target_ = 0;
    Handle<Node> centered_;
    std::vector<std::function<void(Node*)>> listeners_;
};

}  // namespace mc
