// ArielCam: a showcase camera that circles its target at a steady angular speed, looking at it.
// The angle is absolute (InitialAngle plus speed times time, kept in 0..360), so the orbit never
// drifts however long it runs.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Node;

class ArielCam final : public Component {
    MC_COMPONENT(ArielCam)
public:
    Handle<Node> Target;
    Vec3 Offset{0, 0, 0};
    float InitialAngle = 0;   // degrees
    float OrbitSpeed = 0;     // degrees per second
    Handle<Node> _transform;  // the camera's own node (this node when unset)
    float _orbitAngle = 0;

    MC_HANDLES(Target, _transform)
    void start() override;
    void lateUpdate() override;
    // One step of the angle: add speed × dt, then one wrap into 0..360.
    static float advanceAngle(float angle, float speed, float dt);
};

}  // namespace mc
