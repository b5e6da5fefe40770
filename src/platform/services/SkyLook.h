// SkyLook: the colours of the sky, the ambient light and the fog, and the direction and colour
// of the key light, for an hour of the day. Key frames (night, dawn, morning, noon, afternoon,
// sunset, dusk) are blended by hour, wrapping round midnight.
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Vec.h"

namespace mc {

struct SkyLook {
    Color skyTop, skyHorizon, skyGround;
    Color ambient;
    Color fog;
    Color lightColor;  // the sun by day, the moon by night
    float lightIntensity = 0;
    Vec3 toLight;           // unit vector from the ground towards the key light (y > 0)
    Vec3 toSun;             // where the sun is (below the horizon at night)
    float nightFactor = 0;  // 0 by day, 1 by night, blended through dusk and dawn

    // The look at an hour (any value; wrapped into 0..24).
    static SkyLook at(float hour);
};

// Hour wrapped into [0, 24); a non-finite hour reads as noon.
float wrapHour(float hour);

}  // namespace mc
