// PhysicsWorld: backend-private home of the Bullet world (only physics .cpp files include this).
// Keeps one record per rigid body, collider, joint and wheel, syncs them with their nodes, and
// turns Bullet's contact manifolds into trigger and contact events dispatched after the step.
#pragma once
#include <btBulletDynamicsCommon.h>
#include <map>
#include <memory>
#include <vector>
#include "platform/core/Object.h"
#include "platform/core/Quat.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsTypes.h"

namespace mc {

class Collider;
class Joint;
class Node;
class Rigidbody;
class WheelCollider;

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toMc(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toMc(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

struct ColliderSnapshot {
    float p[10] = {};
    bool trigger = false;
    const void* material = nullptr;
    const void* mesh = nullptr;
    unsigned meshRevision = 0;
    int layer = 0;
    bool operator==(const ColliderSnapshot& o) const;
};

struct BodyRecord {
    Rigidbody* rb = nullptr;
    ObjectId id;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::vector<int> children;  // collider records in the compound, by child index
    Vec3 comLocal{};            // centre of mass in node space
    Vec3 prevPos{}, currPos{};  // node poses of the last two steps (interpolation)
    Quat prevRot{}, currRot{};
    uint32_t writtenVersion = 0;
    bool interpolated = false;  // the node currently shows an interpolated pose
    bool dirty = true;          // compound or mass properties must be rebuilt
    bool hasKinematicTarget = false;
    Vec3 targetPos{};
    Quat targetRot{};
};

struct ColliderRecord {
    Collider* c = nullptr;
    ObjectId id;
    int body = -1;  // owning body record, -1 static
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> childHolder;  // scaled wrapper owned here when needed
    std::unique_ptr<btCollisionObject> object;      // static collider or trigger
    std::unique_ptr<btTriangleMesh> triangles;
    std::vector<float> heightData;
    Vec3 shapeOffset{};  // shape origin relative to the collider node (heightfield centring)
    ColliderSnapshot snap;
    uint32_t writtenVersion = 0;
    bool inWorld = false;
    // The node's world scale as of transform version scaleVersion (0: not read yet).
    uint32_t scaleVersion = 0;
    Vec3 scale{1, 1, 1};
};

struct JointRecord {
    Joint* j = nullptr;
    ObjectId id;
    std::unique_ptr<btTypedConstraint> constraint;
    int bodyA = -1, bodyB = -1;
    bool dirty = true;
};

// A queued event: kind, the two sides (by id) and the collision data seen from side A.
struct PhysicsEvent {
    enum Kind : uint8_t {
        TriggerEnter,
        TriggerStay,
        TriggerExit,
        ContactEnter,
        ContactStay,
        ContactExit
    } kind;
    ObjectId colliderA, colliderB;  // A receives with B as the other
    Collision data;                 // from A's side (pointers refreshed at dispatch)
};

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // Registration (components call these on enable/disable/destroy).
    void addBody(Rigidbody* rb);
    void removeBody(Rigidbody* rb);
    void addCollider(Collider* c);
    void removeCollider(Collider* c);
    void addJoint(Joint* j);
    void removeJoint(Joint* j);
    void addWheel(WheelCollider* w);
    void removeWheel(WheelCollider* w);
    void nodeDestroyed(Node* n);
    void clear();

    // Frame work.
    void restorePoses();   // undo interpolation, take teleports (frame start)
    void syncFromNodes();  // teleports, settings, structure (before each step)
    void ensureSynced() {
        if (pending) syncFromNodes();
    }  // before queries
    bool pending = false;
    void simulateWheels(float dt);
    void step(float dt);  // world step + write back + collect events
    void dispatchEvents();
    void interpolate(float alpha);

    BodyRecord* bodyOf(const Rigidbody* rb);
    ColliderRecord* colliderOf(const Collider* c);
    btRigidBody* btBodyOf(const Rigidbody* rb);
    Collider* colliderFromObject(const btCollisionObject* o, int childIndex) const;
    void bodyChanged(Rigidbody* rb);  // mass, flags, drag ...: apply now when live
    void jointChanged(Joint* j);

    // Queries.
    struct Filter {
        uint32_t layerMask = kAllLayers;
        bool hitTriggers = true;
        const Rigidbody* ignoreBody = nullptr;
    };
    bool raycast(Vec3 from, Vec3 dir, float maxDist, const Filter& f, RaycastHit& hit);
    int raycastAll(Vec3 from, Vec3 dir, float maxDist, const Filter& f,
                   std::vector<RaycastHit>& out);
    bool sphereCast(Vec3 from, float radius, Vec3 dir, float maxDist, const Filter& f,
                    RaycastHit& hit);
    int overlap(btCollisionShape& shape, const btTransform& at, const Filter& f,
                std::vector<Collider*>& out);
    bool passes(const Collider* c, const Filter& f) const;

    Vec3 gravity{0, -9.81f, 0};
    void setGravity(Vec3 g);
    bool queriesHitTriggers = true;
    uint32_t layerMatrix[32];
    uint64_t steps = 0;
    long staticsPlacedAt = -1;  // step at which static colliders were last added
    int liveBodies() const;
    int liveColliders() const;

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dyn;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<BodyRecord> bodies;
    std::vector<ColliderRecord> colliders;
    std::vector<JointRecord> joints;
    std::vector<ObjectId> wheels;

private:
    friend struct PairTracker;
    void rebuildBody(int bi);
    void buildColliderShape(ColliderRecord& rec);
    void placeStandalone(ColliderRecord& rec);
    void removeStandalone(ColliderRecord& rec);
    void releaseCollider(int ci, bool keepRecord);
    void releaseBody(int bi);
    void buildJoint(JointRecord& jr);
    void writeBack(BodyRecord& br);
    void collectEvents();
    btTransform bodyTransformFromNode(const BodyRecord& br) const;
    static bool isTriggerObject(const btCollisionObject* o);

    // Pair state: key (a, b) -> overlapping collider-pair count.
    struct PairState {
        int count = 0;
        int seenStep = -1;
        ObjectId a, b;
        bool trigger = false;
    };
    std::map<std::pair<uint64_t, uint64_t>, PairState> pairs_;
    std::vector<PhysicsEvent> events_;
    std::vector<PhysicsEvent> dispatching_;
};

}  // namespace mc
