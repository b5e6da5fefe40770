// Joint: links its node's body to `connectedBody` (or to the world when none). The anchor is in
// the node's local space; with autoConfigureConnectedAnchor the connected anchor is computed so
// that the joint holds the current placement.
#pragma once
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class Rigidbody;

class Joint : public Component {
public:
    Joint() = default;
    Joint(const Joint&) = default;
    ~Joint() override;

    Handle<Rigidbody> connectedBody;
    Vec3 anchor{};
    Vec3 connectedAnchor{};  // local to connectedBody (world when none)
    bool autoConfigureConnectedAnchor = true;
    float breakForce = kInfinity;
    bool enableCollision = false;

    // Sets the connected body and rebuilds the joint.
    void setConnectedBody(Rigidbody* body);
    // Rebuilds the joint from the current fields (call after changing them while live).
    void rebuild();
    bool broken() const { return broken_; }

    void visitHandles(HandleVisitor& v) override { v.all(connectedBody); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    PhysicsSlot slot_;
    bool broken_ = false;

protected:
    enum class Kind : uint8_t { Fixed, Spring };
    virtual Kind kind() const = 0;
    friend class PhysicsWorld;
};

}  // namespace mc
