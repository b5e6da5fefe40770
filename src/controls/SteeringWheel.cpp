// SteeringWheel: touch angles, the signed wheel angle, the free return and the steering value.
#include "controls/SteeringWheel.h"
#include <cmath>
#include "controls/DriveInput.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/ui/Widget.h"

namespace mc {

void SteeringWheel::awake() {
    if (!wheelRect) wheelRect = node();
    findCenter();
}

void SteeringWheel::findCenter() {
    Node* n = wheelRect.get();
    const Widget* w = n ? n->getComponent<Widget>() : nullptr;
    Rect r;
    if (w && w->screenRect(r)) wheelCenter = w->screenCenter();
}

float SteeringWheel::angleFromUp(Vec2 touch, Vec2 center) {
    Vec2 d = touch - center;
    float len = d.length();
    if (len < 1e-5f) return 0.0f;
    // Screen y grows downwards, so up is (0, -1).
    float c = clampf(-d.y / len, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

float SteeringWheel::GetInput() const {
    if (maxAngle == 0) return 0.0f;
    return float(roundToInt(wheelAngle / maxAngle * 100.0f)) / 100.0f;
}

int SteeringWheel::GetAngle() const { return int(std::floor(wheelAngle)); }

void SteeringWheel::onUiPress(bool down, const PointerData& p) {
    if (!down) {
        // A tap (or any lifted finger) lets go: the wheel never stays held with no finger on it.
        isHold = false;
        return;
    }
    // The centre is measured again at each press: the layout follows the screen's size.
    findCenter();
    isHold = true;
    touchPos = p.position;
    wheelTempAngle = angleFromUp(touchPos, wheelCenter);
}

void SteeringWheel::onUiDrag(const PointerData& p) { touchPos = p.position; }

void SteeringWheel::stepWheel() {
    if (isHold && Interactable) {
        wheelNewAngle = angleFromUp(touchPos, wheelCenter);
        if ((touchPos - wheelCenter).length() > centerDeadZoneRadius) {
            if (touchPos.x > wheelCenter.x)
                wheelAngle += wheelNewAngle - wheelTempAngle;
            else
                wheelAngle -= wheelNewAngle - wheelTempAngle;
        }
        wheelAngle = clampf(wheelAngle, -maxAngle, maxAngle);
        wheelTempAngle = wheelNewAngle;
    }
    if (!isHold && std::fabs(wheelAngle) > 1e-5f) {
        if (std::fabs(wheelFreeSpeed) > std::fabs(wheelAngle))
            wheelAngle = 0;
        else
            wheelAngle = moveTowards(wheelAngle, 0, wheelFreeSpeed);
    }
    if (Node* n = wheelRect.get()) n->transform().setLocalEulerAngles({0, 0, -wheelAngle});
}

void SteeringWheel::update() {
    if (VehicleController* vc = DriveInput::vehicle()) vc->steerInput = GetInput();
    stepWheel();
}

}  // namespace mc
