// CarControl: the player's race-car input. Every physics step it passes the input axes to the
// car: steering "Horizontal", throttle and brake both "Vertical", handbrake "Jump" (keys and
// gamepad), combined with the on-screen pedals and steering buttons of the race display, whose
// press and release call Gas, Brake, SteerLeft, SteerRight and Handbrake. Steering eases in and
// out so that a key press turns the wheel smoothly. R (pad X) or ResetCar puts a crashed car back
// on the track where it had got to.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class CarEngine;

class CarControl final : public Component {
    MC_COMPONENT(CarControl)
public:
    static constexpr float kSteerRate = 4.0f;  // steering travel per second towards the input
    Handle<CarEngine> carEngine;  // the car on this node when unset

    void Gas(bool down) { gas_ = down; }
    void Brake(bool down) { brake_ = down; }
    void SteerLeft(bool down) { left_ = down; }
    void SteerRight(bool down) { right_ = down; }
    void Handbrake(bool down) { handbrake_ = down; }
    void ResetCar();
    // The axes of this step with the on-screen buttons folded in.
    float steeringInput() const;
    float throttleInput() const;
    bool handbrakeInput() const;

    MC_HANDLES(carEngine)
    int runOrder() const override { return -10; }  // inputs before the car's physics step
    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void declareOperations(Operations& ops) override;

private:
    bool gas_ = false, brake_ = false, left_ = false, right_ = false, handbrake_ = false;
    float steer_ = 0;
};

}  // namespace mc
