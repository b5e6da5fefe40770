// Transform: local values with a cached local-to-world matrix, invalidated down the subtree.
#include "platform/core/Transform.h"
#include "platform/core/Node.h"

namespace mc {

namespace {
// Stores local position, rotation and scale and derives world values from them through the parent
// chain. Setters write a local value and call markDirty, which flags the whole subtree;
// localToWorld rebuilds a flagged matrix on the next read, asking the parent first. World setters
// turn their argument into the parent's space and then use the local setters.
const Transform* parentOf(const Transform& t) {
    Node* p = t.node() ? t.node()->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}
}  // namespace

void Transform::markDirty() {
    ++version_;
    // On wrap the counter goes on at 1, so no change leaves the version at 0.
    if (version_ == 0) version_ = 1;
    dirty_ = true;
    // The walk does not stop at nodes already dirty, because their version must rise with this
    // change too.
    if (node_)
        for (Node* c : node_->children()) c->transform().markDirty();
}

uint32_t Transform::version() const { return version_; }

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    markDirty();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markDirty();
}

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
        const Transform* p = parentOf(*this);
        world_ = p ? p->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    const Mat4& m = localToWorld();
    return {m.m[12], m.m[13], m.m[14]};
}

Quat Transform::rotation() const {
    const Transform* p = parentOf(*this);
    return p ? (p->rotation() * localRotation_).normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parentOf(*this);
    return p ? scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 p) {
    const Transform* par = parentOf(*this);
    setLocalPosition(par ? par->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
    const Transform* par = parentOf(*this);
    // Undoing the parent's rotation first makes parent * local equal to q again.
    setLocalRotation(par ? par->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
    setPosition(p);
    setRotation(q);
}

void Transform::translate(Vec3 delta, bool worldSpace) {
    if (worldSpace)
        setPosition(position() + delta);
    else
        setLocalPosition(localPosition_ + localRotation_ * delta);
}

void Transform::rotate(Vec3 eulerDeg, bool worldSpace) {
    // Multiplying r on the left turns about the world axes, on the right about the node's own.
    Quat r = Quat::euler(eulerDeg);
    if (worldSpace)
        setRotation(r * rotation());
    else
        setLocalRotation(localRotation_ * r);
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // Closer than 1e-6 there is no usable direction, so the rotation stays as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(dir, up));
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    return localToWorld().inverse().transformPoint(p);
}

}  // namespace mc
