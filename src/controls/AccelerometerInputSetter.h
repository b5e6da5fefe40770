// AccelerometerInputSetter: tilt steering. Every frame the car's steering is the device's
// acceleration along the screen's x axis times the tilt sensitivity (no clamp, ramp or dead
// zone). Without a sensor (desktops) the tilt is emulated: Q/E lean the screen left/right and a
// gamepad's right stick tilts it directly.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class AccelerometerInputSetter final : public Component {
    MC_COMPONENT(AccelerometerInputSetter)
public:
    // Set from the tilt sensitivity setting by the drive controller: s x 1.5 + 0.8; starts at
    // the value of a stored 0.
    static inline float sensitivity = 0.8f;
    static constexpr float kKeyTilt = 0.6f;      // g reached by holding Q or E
    static constexpr float kKeyTiltRate = 3.0f;  // g per second towards it

    // The acceleration along the screen's x axis in g: the sensor or the automation's value,
    // plus the emulated tilt on machines without a sensor.
    float tiltX() const;
    void update() override;

private:
    float emulated_ = 0;
};

}  // namespace mc
