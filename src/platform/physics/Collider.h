// Collider: base of every collision shape on a node. A collider under a Rigidbody (on the same
// node or a descendant) moves with that body; several colliders under one body form a compound.
// A collider without a body is static. A trigger reports enter/stay/exit instead of colliding.
#pragma once
#include <memory>
#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/Mesh.h"

namespace mc {

class PhysicsMaterial;
class Rigidbody;

enum class ColliderShape : uint8_t { Box, Sphere, Capsule, Mesh, Terrain };

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{};                              // local offset of the shape
    std::shared_ptr<PhysicsMaterial> material;  // surface; null = default surface

    virtual ColliderShape shape() const = 0;
    // The body this collider moves with (its node's or the nearest ancestor's), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned bounds as last built by the physics world (zero when not built).
    Bounds bounds() const;
    // Closest point on the collider surface to a world point (the point itself when inside).
    Vec3 closestPoint(Vec3 worldPoint) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    PhysicsSlot slot_;  // backend object (used by the physics service)

private:
    // The body found last time, valid while the hierarchy version is unchanged; a copy starts empty.
    struct BodyCache {
        uint64_t version = 0;
        Handle<Rigidbody> body;
        BodyCache() = default;
        BodyCache(const BodyCache&) {}
        BodyCache& operator=(const BodyCache&) {
            version = 0;
            body.reset();
            return *this;
        }
    };
    mutable BodyCache bodyCache_;
};

}  // namespace mc
