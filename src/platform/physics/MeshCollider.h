// MeshCollider: a triangle mesh (static or kinematic use) or, with `convex`, its convex hull
// (usable on moving bodies). The node's scale is applied to the mesh.
#pragma once
#include <memory>
#include "platform/physics/Collider.h"

namespace mc {

class Mesh;

class MeshCollider final : public Collider {
    MC_COMPONENT(MeshCollider)
public:
    std::shared_ptr<Mesh> mesh;
    bool convex = false;
    ColliderShape shape() const override { return ColliderShape::Mesh; }
};

}  // namespace mc
