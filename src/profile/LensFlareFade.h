// LensFlareFade: the distance fade shared by the car's head and rear lens flares: brightness
// falls with the squared distance from the camera to the flare group's anchor.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class LensFlare;
class Node;

// Base of the flare components; each names the anchor it fades by and a strength factor.
class LensFlareFade : public Component {
public:
    Handle<LensFlare> lf;  // the flare; the node's own LensFlare when unset
    float sb = 0;          // the flare's brightness when the scene started
    float distance = 0;

    // clamp(startBrightness - distance^2 / 70, 0, startBrightness)
    static float brightness(float startBrightness, float distance);

    // At start: the node's own flare when none is set, and its brightness as the start value.
    void start() override;
    // Every frame: distance from TheManager's camera to the anchor, and the faded brightness
    // times strength. Nothing changes while the camera, anchor or flare is missing.
    void update() override;

    MC_HANDLES(lf)

protected:
    virtual const Handle<Node>& anchor() const = 0;
    virtual float strength() const = 0;
};

}  // namespace mc
