// EventIconRotator: turns its object every frame to the rotation of the vehicle camera, so
// marker icons face the player. The camera is shared by every icon (set when the scene starts).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class EventIconRotator final : public Component {
    MC_COMPONENT(EventIconRotator)
public:
    static inline Handle<Node> cameraToFace;

    void lateUpdate() override;
};

}  // namespace mc
