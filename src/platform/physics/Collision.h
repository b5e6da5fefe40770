// Contact and query results handed to game code. Pointers are valid during the callback or right
// after the query; destroyed or disabled colliders never appear in them.
#pragma once
#include <array>
#include "platform/core/Vec.h"

namespace mc {

class Collider;
class Node;
class Rigidbody;

struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};         // points from the other collider towards this one
    float separation = 0;  // negative when penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a component receives in onCollisionEnter/Stay/Exit: the other side of the contact.
struct Collision {
    static constexpr int kMaxContacts = 8;
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null (static)
    Node* node = nullptr;              // the other collider's node
    Collider* thisCollider = nullptr;  // our collider in the contact
    Vec3 relativeVelocity{};           // our velocity minus the other's, at the contact
    Vec3 impulse{};                    // total impulse of the step on our side (N*s)
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;
};

struct RaycastHit {
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody() const;
    Node* node() const;
};

}  // namespace mc
