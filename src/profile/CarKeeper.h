// CarKeeper: mount points and per-car options of a car template (camera mounts, wheels, shadow
// and LED projectors, lens-flare anchors, engine-sound pitch per engine level, gauges, rider).
#pragma once
#include <vector>
#include "platform/core/Component.h"

namespace mc {

class Node;

class CarKeeper final : public Component {
    MC_COMPONENT(CarKeeper)
public:
    Handle<Node> hoodCameraTransform;
    Handle<Node> insideCameraTransform;
    Handle<Node> wheelTransforms;  // visual wheel group
    Handle<Node> shadowProjector;  // node with the blob-shadow Projector
    Handle<Node> ledProjector;     // LED under-glow projector node, set at assembly
    float skidAudioPitch = 0;
    bool updateEnginePitch = false;
    std::vector<float> enginePitch;  // maximum engine-sound pitch by engine level
    Handle<Node> rearLensPivot;      // lens-flare anchors, created at assembly
    Handle<Node> headLensPivot;
    Handle<Node> frontWheelCollider;  // nodes carrying the wheel colliders
    Handle<Node> rearWheelCollider;
    Handle<Node> frontWheelTransform;  // visual wheels
    Handle<Node> rearWheelTransform;
    Handle<Node> frontSteerParent;  // turns with the front wheel
    bool headLightSteer = false;    // head lights turn with the steering
    Handle<Node> speedArrow;        // gauge needles
    Handle<Node> rpmArrow;
    Handle<Node> riderHead;

    MC_HANDLES(hoodCameraTransform, insideCameraTransform, wheelTransforms, shadowProjector,
               ledProjector, rearLensPivot, headLensPivot, frontWheelCollider, rearWheelCollider,
               frontWheelTransform, rearWheelTransform, frontSteerParent, speedArrow, rpmArrow,
               riderHead)
};

}  // namespace mc
