// CarEngine: the race cars' vehicle model on four wheel colliders. Turns steering, throttle and
// brake into steering angles, motor and brake torques (an automatic six-speed gearbox on a torque
// curve), friction settings, aerodynamic drag and rolling resistance, and drives the wheel
// models, brake and reversing lights, tyre effects and the interior gauges. Throttle against the
// direction of motion brakes. Nothing physical happens until _start is set (the race start).
// Wheel order everywhere: 0 front right, 1 front left, 2 rear right, 3 rear left.
#pragma once
#include <vector>
#include "platform/core/Component.h"
#include "platform/physics/WheelCollider.h"
#include "racing/TorqueCurve.h"

namespace mc {

class Rigidbody;
class WheelEffects;

enum class SpeedType { MPH = 0, KPH = 1 };

class CarEngine final : public Component {
    MC_COMPONENT(CarEngine)
public:
    // The model's speed unit (steering limit, computer drivers' top speed) per metre per second.
    static constexpr float kSpeedUnitPerMetrePerSecond = 3.2369363f;
    // The displayed units.
    static constexpr float kMphPerMetrePerSecond = 2.2369363f;
    static constexpr float kKphPerMetrePerSecond = 3.6f;

    float _suspensionRange = 0.025f;
    float _suspensionDamper = 350;
    float _suspensionTarget = 0.5f;
    float _suspensionSpringFront = 9250;
    float _suspensionSpringRear = 2250;
    float _slipfactor = 1;
    Handle<Node> _FRWheel, _FLWheel, _RRWheel, _RLWheel;
    Handle<WheelCollider> _wheelCollider_Fr, _wheelCollider_Fl, _wheelCollider_Rr, _wheelCollider_Rl;
    Handle<WheelEffects> _wheelEffects_Fr, _wheelEffects_Fl, _wheelEffects_Rr, _wheelEffects_Rl;
    float _maximumTurn = 30;
    float _minimumTurn = 12;
    bool _tractionControl = false;
    float _tractionControlStep = 0.05f;
    float _tractionControlSlip = 0.3f;
    TorqueCurve _engineTorqueCurve;
    float _transmissionEfficiency = 0.7f;
    std::vector<float> _gearRatios{2.3f, 1.78f, 1.3f, 1.0f, 0.74f, 0.5f};
    float _autoRPMChangeUp = 4500;
    float _autoRPMChangeDown = 2000;
    float _diffRatio = 3.42f;
    float _frontalArea = 2;
    float _sideAreaMultiplier = 3;
    float _coefDrag = 0.25f;
    float _coefRollingResistance = 0.01f;
    float _coefEngineBraking = 0.54f;
    float _brakeTorque = 1000;
    float _topSpeed = 180;
    Handle<Node> _centerOfMass;
    SpeedType speedType = SpeedType::KPH;
    bool speedTypeMPH = false;
    Handle<Node> SpeedNeedle, RpmNeedle;
    Vec2 SpeedNeedleRotateRange{}, RpmNeedleRotateRange{};
    float _NeedleSmoothing = 1;
    Handle<Node> steeringWheel;
    Handle<Node> brakeEffects, reverseEffect;
    int interiorActive = 0;
    bool _start = true;
    bool _isPlayer = false;
    bool _handbrake = false;
    bool _canDrive = false;
    float _sidewaysStiffnessOverride = -1;
    float _rpm = 1000;
    int _currentGear = 0;
    float _throttle = 0, _controllerThrottle = 0, _steer = 0, _gearChange = 0;
    float _tractionScale = 1;
    float _forwardSlip = 0, _sidewaysSlip = 0;
    bool _isSlipping = false;
    float BrakeInput = 0;

    // The only input entry, called every physics step by the car's driver.
    void GetInput(float steering, float accel, float footbrake, float handbrake);
    float GetCurrentMPH() const;  // forward speed (along the car's forward axis), mph
    float GetCurrentKPH() const;  // forward speed, km/h
    float CurrentSpeed() const;  // full velocity magnitude in the model's speed unit
    float GetCurrentRPM() const;
    // The steering limit in degrees at a speed (model units) for this car.
    float steeringLimit(float currentSpeed) const;
    // Brake torque per wheel for a throttle against or along the forward velocity vz (m/s).
    float brakeTorqueFor(float throttle, float vz, float rpm) const;
    // The gear after one automatic shift check; returns true when it shifted up.
    bool shiftGear(float forwardMph);
    WheelCollider* wheelCollider(int i) const;
    Rigidbody* body() const;

    MC_HANDLES(_FRWheel, _FLWheel, _RRWheel, _RLWheel, _wheelCollider_Fr, _wheelCollider_Fl,
               _wheelCollider_Rr, _wheelCollider_Rl, _wheelEffects_Fr, _wheelEffects_Fl,
               _wheelEffects_Rr, _wheelEffects_Rl, _centerOfMass, SpeedNeedle, RpmNeedle,
               steeringWheel, brakeEffects, reverseEffect, body_)
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    Vec3 localVelocity() const;
    void applyFriction(Vec3 v);
    void applyResistance(Vec3 v);
    void applyMotorTorque();
    void applyBrakeTorque(Vec3 v);
    void wheelSpinCheck();
    void measureRpmAndSlip();
    void moveNeedles();

    Handle<Rigidbody> body_;
    Handle<Node> wheelModels_[4];
    Handle<WheelCollider> colliders_[4];
    Handle<WheelEffects> effects_[4];
    WheelFrictionCurve sideways_{0.11f, 1, 2.5f, 0.55f, 0.75f};
    WheelFrictionCurve forwards_{0.4f, 1, 0.8f, 0.55f, 1};
    WheelFrictionCurve brake_{1.1f, 1.5f, 2, 0.65f, 1};
    WheelFrictionCurve handBrake_{0.4f, 1, 0.8f, 0.55f, 0.2f};
    float cachedForwardStiffness_ = 1;
    float speedNeedleStart_ = 0, rpmNeedleStart_ = 0;
};

}  // namespace mc
