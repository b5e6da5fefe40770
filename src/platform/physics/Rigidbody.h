// Rigidbody: puts its node (and the colliders below it) under physics control. The body writes
// its pose back to the node after every physics step; moving the node (teleport) moves the body.
// Drawn poses are interpolated between steps when interpolation is on.
#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class Rigidbody final : public Component {
    MC_COMPONENT(Rigidbody)
public:
    // Mass properties and damping.
    float mass() const { return mass_; }
    void setMass(float m);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    // Centre of mass in the node's local space; automatic (from the colliders) until set.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 local);
    void resetCenterOfMass();
    Vec3 worldCenterOfMass() const;
    Vec3 inertiaTensor() const;  // diagonal, local principal axes
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float radPerSec);

    // Behaviour switches.
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t c);
    CollisionDetectionMode collisionDetectionMode() const { return ccd_; }
    void setCollisionDetectionMode(CollisionDetectionMode m);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool d);

    // State (world space).
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);
    Vec3 position() const;
    Quat rotation() const;
    void setPosition(Vec3 p);  // teleport
    void setRotation(Quat q);  // teleport
    // Kinematic bodies: move to the pose over the next step (pushing what they touch).
    void movePosition(Vec3 p);
    void moveRotation(Quat q);
    Vec3 getPointVelocity(Vec3 worldPoint) const;
    Vec3 getRelativePointVelocity(Vec3 localPoint) const;

    // Forces and torques; forces accumulate until the next step.
    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vec3 localF, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 localT, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 f, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // A force that falls off linearly from `force` at the centre to 0 at `radius`, pushing away
    // from the explosion point (lowered by upwardsModifier, which lifts the push upwards).
    void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    // Sleeping.
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    PhysicsSlot slot_;  // backend object (used by the physics service)

private:
    friend class PhysicsWorld;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vec3 centerOfMass_{};
    bool autoCenterOfMass_ = true;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    uint32_t constraints_ = FreezeNone;
    CollisionDetectionMode ccd_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    // Values kept while the body is not in a world (disabled, no physics service).
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
};

}  // namespace mc
