// SpeedCameraKeeper: the speed a speed-camera volume asks for (km/h).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class SpeedCameraKeeper final : public Component {
    MC_COMPONENT(SpeedCameraKeeper)
public:
    float requiredSpeed = 0;
};

}  // namespace mc
