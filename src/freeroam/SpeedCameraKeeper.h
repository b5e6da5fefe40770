// SpeedCameraKeeper: the speed a speed-camera volume asks for (km/h). When the camera is created
// its speed is lowered by 10 for every step stored under the current league level and the
// camera's number ("<level>SpeedCamera<no>LowerSpeed").
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class SpeedCameraKeeper final : public Component {
    MC_COMPONENT(SpeedCameraKeeper)
public:
    static constexpr float kLowerStep = 10;
    static constexpr float kBikeReach = 2.5f;  // metres from the bike's centre to its ends
    float requiredSpeed = 0;
    // Made around the bike (the next level after a capture): it waits until the bike has left,
    // by the volume's exit or by the bike found outside it (a bike put elsewhere leaves no exit).
    bool waitForExit = false;

    static std::string loweringKey(const std::string& eventNo);
    void awake() override;
    void fixedUpdate() override;

private:
    void checkBikeInside();
};

}  // namespace mc
