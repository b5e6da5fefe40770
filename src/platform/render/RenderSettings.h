// RenderSettings: the scene-wide look that the sky service writes every frame and the renderer
// reads: ambient light, fog, the sky gradient, the sun and exposure.
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/render/Light.h"

namespace mc {

class RenderSettings {
public:
    static inline Color ambientLight = Color(0.42f, 0.45f, 0.52f, 1);
    static inline bool fog = false;
    static inline Color fogColor = Color(0.70f, 0.78f, 0.88f, 1);
    static inline float fogStartDistance = 80.0f;  // metres from the camera
    static inline float fogEndDistance = 400.0f;
    // Sky gradient drawn behind everything by cameras that clear to the sky.
    static inline Color skyTop = Color(0.25f, 0.45f, 0.80f, 1);
    static inline Color skyHorizon = Color(0.72f, 0.82f, 0.92f, 1);
    static inline Color skyGround = Color(0.35f, 0.35f, 0.36f, 1);
    static inline bool skyEnabled = true;
    // The directional light that casts the shadow map; when missing, the first enabled
    // directional light in the scene is used.
    static inline Handle<Light> sun;
    static inline float exposure = 1.0f;

    // Back to the values above (tests, scene loads that want the neutral look).
    static void reset() {
        ambientLight = Color(0.42f, 0.45f, 0.52f, 1);
        fog = false;
        fogColor = Color(0.70f, 0.78f, 0.88f, 1);
        fogStartDistance = 80.0f;
        fogEndDistance = 400.0f;
        skyTop = Color(0.25f, 0.45f, 0.80f, 1);
        skyHorizon = Color(0.72f, 0.82f, 0.92f, 1);
        skyGround = Color(0.35f, 0.35f, 0.36f, 1);
        skyEnabled = true;
        sun.reset();
        exposure = 1.0f;
    }
};

}  // namespace mc
