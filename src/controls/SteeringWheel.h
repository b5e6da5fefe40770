// SteeringWheel: the on-screen steering wheel. Dragging a finger round its centre turns it (the
// angle between the screen's up direction and the finger, signed by the side of the centre the
// finger is on), up to +-maxAngle; let go (the finger lifted, or the end of a drag), it returns
// to the centre by wheelFreeSpeed degrees per frame. The steering value is the angle over maxAngle with two decimals.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class SteeringWheel final : public Component, public UiPointerHandler {
    MC_COMPONENT(SteeringWheel)
public:
    float maxAngle = 500;            // degrees; set from the wheel sensitivity setting
    float wheelFreeSpeed = 10;       // degrees per frame back to the centre
    float centerDeadZoneRadius = 5;  // screen pixels
    bool Interactable = true;
    float wheelAngle = 0;  // degrees, positive = right
    float wheelTempAngle = 0, wheelNewAngle = 0;
    bool isHold = false;
    Vec2 wheelCenter, touchPos;  // screen pixels
    Handle<Node> wheelRect;      // the wheel graphic (this widget's node when unset)
    MC_HANDLES(wheelRect)

    // round(wheelAngle / maxAngle x 100) / 100, halves to even (0 when maxAngle is 0).
    float GetInput() const;
    int GetAngle() const;  // wheelAngle rounded down
    bool isPressed() const { return isHold; }
    // Unsigned angle in degrees (0..180) between the screen's up direction and the touch seen
    // from the centre; 0 when the touch is on the centre.
    static float angleFromUp(Vec2 touch, Vec2 center);
    // One frame of the wheel's rule with the current touch (no steering write).
    void stepWheel();

    void awake() override;
    void update() override;
    void onUiPress(bool down, const PointerData& p) override;
    void onUiDrag(const PointerData& p) override;
    void onUiDragEnd(const PointerData&) override { isHold = false; }

private:
    void findCenter();
};

}  // namespace mc
