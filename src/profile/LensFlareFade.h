// LensFlareFade: the distance fade shared by the car's head and rear lens flares: brightness
// falls with the squared distance from the camera to the flare group's anchor.
#pragma once
#include "platform/core/Handle.h"

namespace mc {

class Component;
class LensFlare;
class Node;

class LensFlareFade {
public:
    // clamp(startBrightness - distance^2 / 70, 0, startBrightness)
    static float brightness(float startBrightness, float distance);
    // At start: the node's own flare when none is set, and its brightness as the start value.
    static void begin(Component& owner, Handle<LensFlare>& flare, float& startBrightness);
    // Every frame: distance from TheManager's camera to the anchor, and the faded brightness
    // times strength. Nothing changes while the camera, anchor or flare is missing.
    static void fade(const Handle<LensFlare>& flare, float startBrightness, const Handle<Node>& anchor,
                     float& distance, float strength);
};

}  // namespace mc
