// Position, rotation and scale of a node, local to its parent, with cached world values.
#pragma once
#include <cstdint>
#include "platform/core/Mat4.h"

namespace mc {

// Keeps a node's placement as local position, rotation and scale, and answers world-space queries
// through a cached matrix. Rotation is stored only as a quaternion; the Euler accessors convert on
// the way in and out, and the axis and direction helpers go through rotation(). The cache fields
// are mutable so that const readers can refresh them.
class Node;

class Transform {
public:
    explicit Transform(Node* owner) : node_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    // May return other angles than those last set, since many Euler triples describe one
    // orientation; compare rotations, not angles.
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }
    void setPositionAndRotation(Vec3 p, Quat q);

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(Vec3 delta, bool worldSpace = false);
    void rotate(Vec3 eulerDeg, bool worldSpace = false);
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    const Mat4& localToWorld() const;
    // Inverts the matrix on each call, so keep the result when converting many points.
    Mat4 worldToLocal() const { return localToWorld().inverse(); }
    Vec3 transformPoint(Vec3 p) const { return localToWorld().transformPoint(p); }
    Vec3 inverseTransformPoint(Vec3 p) const;
    // Ignores position and scale, so with a unit quaternion d keeps its length.
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return rotation().inverse() * d; }

    Node* node() const { return node_; }
    // Bumped on every change of this transform or an ancestor (renderers and physics sync on it).
    uint32_t version() const;

private:
    friend class Node;
    void markDirty();
    Node* node_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{};
    mutable bool dirty_ = true;
    mutable uint32_t version_ = 1;
};

}  // namespace mc
