// StaticCam: a trackside camera that stands still and, with TrackTarget set, turns to watch its
// target after all objects moved each frame.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class StaticCam final : public Component {
    MC_COMPONENT(StaticCam)
public:
    bool TrackTarget = true;
    Handle<Node> target;

    MC_HANDLES(target)
    void lateUpdate() override;
};

}  // namespace mc
