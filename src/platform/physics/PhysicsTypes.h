// Small value types shared by the physics components: force modes, axis constraints, query
// options and the opaque slot through which a component refers to its backend object.
#pragma once
#include <cstdint>
#include <limits>

namespace mc {

// How addForce-style calls interpret their vector.
enum class ForceMode : uint8_t {
    Force,           // newtons, integrated over the step (mass dependent)
    Acceleration,    // m/s^2, integrated over the step (mass independent)
    Impulse,         // N*s, applied at once (mass dependent)
    VelocityChange,  // m/s, applied at once (mass independent)
};

// Per-axis freezing of a rigid body (bit flags).
enum RigidbodyConstraints : uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

enum class CollisionDetectionMode : uint8_t { Discrete, Continuous };
enum class RigidbodyInterpolation : uint8_t { None, Interpolate };

// Whether a query reports trigger colliders. UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction : uint8_t { UseGlobal, Ignore, Collide };

// Layer masks: bit n selects node layer n.
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr int kIgnoreRaycastLayer = 2;
constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Index of a component's object in the physics world. Copying a component never copies its
// backend object, so a copy starts unregistered.
struct PhysicsSlot {
    int index = -1;
    PhysicsSlot() = default;
    PhysicsSlot(const PhysicsSlot&) {}
    PhysicsSlot& operator=(const PhysicsSlot&) { return *this; }
    bool valid() const { return index >= 0; }
};

}  // namespace mc
