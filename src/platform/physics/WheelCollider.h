// WheelCollider: a ray-cast wheel with a spring-damper suspension, slip-based tyre friction
// (forward and sideways curves), motor and brake torque and a steering angle. It sits on a node
// under a Rigidbody; the physics service simulates it before every world step and pushes the
// body at the contact. With castWithoutRoll the suspension works in the body's frame with its
// roll removed, so a body leaned by game code keeps its wheels on the ground.
#pragma once
#include <memory>
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class Collider;
class PhysicsMaterial;
class Rigidbody;

// Tyre force factor as a function of slip: rises from (0, 0) to (extremumSlip, extremumValue),
// falls to (asymptoteSlip, asymptoteValue), stays there; everything times stiffness.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    float evaluate(float slip) const;  // slip of either sign; result has the sign of slip
};

struct JointSpring {
    float spring = 35000.0f;      // N/m
    float damper = 4500.0f;       // N*s/m
    float targetPosition = 0.5f;  // rest point, 0 = fully extended .. 1 = fully compressed
};

struct WheelHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    Vec3 forwardDir{};
    Vec3 sidewaysDir{};
    float force = 0;         // suspension force (N)
    float forwardSlip = 0;   // (wheel surface speed - ground speed) / max(|ground speed|, ...)
    float sidewaysSlip = 0;  // lateral slip, the tangent of the slip angle, signed
    std::shared_ptr<PhysicsMaterial> material;  // surface under the wheel (null = default)
};

class WheelCollider final : public Component {
    MC_COMPONENT(WheelCollider)
public:
    Vec3 center{};  // local position of the wheel's suspension top
    float radius = 0.5f;
    float mass = 20.0f;               // kg, for the wheel's spin
    float wheelDampingRate = 0.25f;   // spin damping
    float suspensionDistance = 0.3f;  // travel (m)
    float forceAppPointDistance = 0;  // tyre forces act this far above the contact, towards the hub
    float camber = 0;                 // degrees, visual pose and a small lateral force
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0;  // N*m, positive drives forward
    float brakeTorque = 0;  // N*m, >= 0
    float steerAngle = 0;   // degrees about the suspension axis, positive right
    bool castWithoutRoll = false;
    uint32_t layerMask = kDefaultRaycastLayers;  // what the wheel stands on (triggers never)

    bool isGrounded() const { return grounded_; }
    float rpm() const { return rpm_; }
    bool getGroundHit(WheelHit& hit) const;
    // World pose of the wheel's centre (suspension applied) and its rotation (steer, spin, camber).
    void getWorldPose(Vec3& pos, Quat& rot) const;
    float sprungMass() const { return sprungMass_; }
    float suspensionCompression() const { return compression_; }  // 0 extended .. 1 compressed
    Rigidbody* attachedRigidbody() const;
    // Below speedThreshold (m/s) the wheel is simulated in stepsBelow sub-steps, above it in
    // stepsAbove (more steps give steadier slow-speed and braking behaviour).
    void configureVehicleSubsteps(float speedThreshold, int stepsBelow, int stepsAbove);

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    // The physics world runs these once per step before the world step: suspension for every
    // wheel of a body first (its load shares the body's weight), then tyre friction.
    void suspensionPass(float dt);
    void frictionPass(float dt);
    Vec3 forcePoint_{};
    float suspensionForce_ = 0;
    bool wasGrounded_ = false;
    float substepThreshold_ = 5.0f;
    int substepsBelow_ = 8;
    int substepsAbove_ = 2;
    bool grounded_ = false;
    float rpm_ = 0;
    float angularVelocity_ = 0;  // rad/s
    float spinAngle_ = 0;        // degrees, for the pose
    float compression_ = 0;
    float suspensionLength_ = 0;  // current distance from the top to the wheel centre
    float lastSuspensionLength_ = -1;
    float sprungMass_ = 0;
    WheelHit hit_;
    Vec3 castOrigin_{};
    Vec3 castDown_{0, -1, 0};
    Quat castFrame_{};
    bool poseValid_ = false;
};

}  // namespace mc
