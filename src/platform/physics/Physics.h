// Physics: world-wide settings and queries (ray, sphere cast, overlaps) with layer masks and
// trigger interaction. Queries see the world as of the last step plus any teleports since.
// Without a physics service every query finds nothing.
#pragma once
#include <vector>
#include "platform/core/Quat.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class Collider;
class Rigidbody;

class Physics {
public:
    static Vec3 gravity();
    static void setGravity(Vec3 g);
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
    // Collision matrix by node layer (all layers collide by default).
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);

    // Closest hit along a ray; direction need not be unit length.
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first (out is cleared first); returns the count.
    static int raycastAll(Vec3 origin, Vec3 direction, std::vector<RaycastHit>& out,
                          float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the direction; hit.point is the contact point, distance the sweep.
    static bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                           float maxDistance = kInfinity,
                           uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders overlapping a sphere or an oriented box (out is cleared first).
    static int overlapSphere(Vec3 center, float radius, std::vector<Collider*>& out,
                             uint32_t layerMask = kAllLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, std::vector<Collider*>& out,
                          uint32_t layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool checkSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace mc
