// CFMMouseOrbit: a camera that orbits its target by pointer drags (mouse or one finger) and
// eases after the pointer; the pitch stays within yMinLimit..yMaxLimit. A pad's right stick
// turns it too.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class CFMMouseOrbit final : public Component {
    MC_COMPONENT(CFMMouseOrbit)
public:
    Handle<Node> target;
    float distance = 10;
    Vec3 targetOffset{0, 0, 0};
    float xSpeed = 250;
    float ySpeed = 120;
    int yMinLimit = -20;
    int yMaxLimit = 80;
    float x = 0;  // yaw, degrees
    float y = 0;  // pitch, degrees

    MC_HANDLES(target)
    static float ClampAngle(float angle, float min, float max);
    void Main() {}
    void declareOperations(Operations& ops) override;
    void start() override;
    void lateUpdate() override;
    // Applies one frame of pointer movement (axis units: pixels × 0.1, y up) over dt seconds.
    void orbit(float mouseX, float mouseY, float dt);

    static constexpr float kPixelsToAxis = 0.1f;
};

}  // namespace mc
