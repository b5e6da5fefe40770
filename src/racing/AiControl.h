// AiControl: the computer driver of a race car. Steers at the target that the car's
// TrackManager moves ahead along the route, wandering a little across the track, and sets its
// speed by how sharply the route turns (or by the target's distance); after touching another
// race car it swerves aside and, with that car ahead, eases off for a second.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class CarEngine;

enum class BrakeCondition { NeverBrake = 0, TargetDirectionDiference = 1, TargetDistance = 2 };

class AiControl final : public Component {
    MC_COMPONENT(AiControl)
public:
    BrakeCondition _brakeCondition = BrakeCondition::TargetDistance;
    float _cautiousSpeedFactor = 0.05f;
    float _cautiousMaxAngle = 50;
    float _cautiousMaxDistance = 100;
    float _cautiousAngularVelocityFactor = 30;
    float _steerSensitivity = 0.05f;
    float _accelSensitivity = 0.04f;
    float _brakeSensitivity = 1;
    float _lateralWanderDistance = 3;
    float _lateralWanderSpeed = 0.1f;
    float _accelWanderAmount = 0.1f;
    float _accelWanderSpeed = 0.1f;
    bool _start = false;
    Handle<Node> _target;
    bool _StopWhenTargetReached = false;
    float _reachTargetThreshold = 2;
    float _randomPerlin = 0;  // noise seed, drawn at creation
    float _avoidOtherCarTime = 0, _avoidOtherCarSlowdown = 0, _avoidPathOffset = 0;
    int _raceLineNode = 0;
    Handle<CarEngine> carEngine;  // the car this driver drives (the one on its node when unset)

    void SetTarget(Node* target);
    // The speed this driver aims for now, in the car's speed unit (algorithm of the caution).
    float desiredSpeed() const;

    MC_HANDLES(_target, carEngine)
    int runOrder() const override { return -10; }  // inputs before the car's physics step
    void awake() override;
    void fixedUpdate() override;
    void onCollisionStay(const Collision& c) override;
    void onCollisionEnter(const Collision& c) override { onCollisionStay(c); }
};

}  // namespace mc
