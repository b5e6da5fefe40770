// LensFlareFade: the distance fade shared by the car's head and rear lens flares: brightness
// falls with the squared distance from the camera to the flare group's anchor.
#pragma once

namespace mc {

class LensFlareFade {
public:
    // clamp(startBrightness - distance^2 / 70, 0, startBrightness)
    static float brightness(float startBrightness, float distance);
};

}  // namespace mc
