// FrontLens: fades a head-light flare by the camera's distance to the head-light anchor and by the
// current car's head-lens strength.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LensFlare;
class Node;

class FrontLens final : public Component {
    MC_COMPONENT(FrontLens)
public:
    static Handle<Node> pivot;  // head-light anchor of the current car (set at assembly)
    Handle<LensFlare> lf;       // the flare; the node's own LensFlare when unset
    float sb = 0;               // the flare's brightness when the scene started
    float distance = 0;

    void start() override;
    void update() override;

    MC_HANDLES(lf)
};

}  // namespace mc
