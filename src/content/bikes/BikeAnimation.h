// BikeAnimation: brings the rider and the visual wheels of a bike to life. The rider hangs
// into turns with the steering, tucks in at speed, looks into the corner and puts a foot down
// when the bike stands; the wheels spin with their colliders' rpm and follow the suspension.
// (The body lean itself is set on the whole bike by the handling rules.)
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Quat.h"

namespace mc {

class Node;
class VehicleController;
class WheelCollider;

class BikeAnimation final : public Component {
    MC_COMPONENT(BikeAnimation)
public:
    Handle<VehicleController> vehicle;
    Handle<Node> torso;
    Handle<Node> head;
    Handle<Node> legLeft;
    Handle<Node> legRight;
    Handle<WheelCollider> frontCollider;
    Handle<WheelCollider> rearCollider;
    Handle<Node> frontWheel;
    Handle<Node> rearWheel;

    float hangOffDegrees = 12;   // extra rider roll at full steering and speed
    float headTurnDegrees = 18;  // head yaw into the turn
    float tuckDegrees = 10;      // extra torso pitch at full speed
    float tuckSpeed = 140;       // km/h of the full tuck
    float footDownSpeed = 3;     // km/h below which a foot goes down
    float response = 6;          // 1/s, how fast the rider follows

    // Current smoothed values (read by tests and tools).
    float steer() const { return steer_; }
    float footDown() const { return footDown_; }

    // Advances the rider pose by dt for the given steering (-1..1) and speed (km/h).
    void pose(float steerInput, float speedKmh, float throttle, float dt);

    MC_HANDLES(vehicle, torso, head, legLeft, legRight, frontCollider, rearCollider, frontWheel,
               rearWheel)
    void start() override;
    void update() override;

private:
    void spinWheel(Node* wheel, WheelCollider* collider, Vec3 rest, float& angle, float dt);

    bool restRecorded_ = false;
    Quat torsoRest_, headRest_, legLeftRest_, legRightRest_;
    Vec3 frontRest_, rearRest_;
    float steer_ = 0;
    float speedT_ = 0;
    float footDown_ = 1;
    float frontSpin_ = 0, rearSpin_ = 0;
};

}  // namespace mc
