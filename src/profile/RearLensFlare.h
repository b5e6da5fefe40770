// RearLensFlare: fades a rear flare (brake, tail, reversing lights) by the camera's distance to
// the rear anchor.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LensFlare;
class Node;

class RearLensFlare final : public Component {
    MC_COMPONENT(RearLensFlare)
public:
    static Handle<Node> pivot;  // rear anchor of the current car (set at assembly)
    Handle<LensFlare> lf;       // the flare; the node's own LensFlare when unset
    float sb = 0;               // the flare's brightness when the scene started
    float distance = 0;

    void start() override;
    void update() override;

    MC_HANDLES(lf)
};

}  // namespace mc
