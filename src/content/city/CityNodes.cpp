// CityNodes: node, renderer, collider and trigger-volume helpers for the world builders.
#include "content/city/CityNodes.h"
#include "platform/services/CityPlacement.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

// Creates the small nodes that the world builders put together. The helpers that make a node go
// through child, which places it in the parent's local space, and then add their components;
// interactive extends trigger in the same way. material and surface fetch shared assets by path,
// so those paths must be registered before a builder runs.
Node* CityNodes::child(Node* parent, std::string name, Vec3 pos, float yaw) {
    Node* n = Node::create(std::move(name), parent);
    n->transform().setLocalPosition(pos);
    if (yaw != 0) n->transform().setLocalRotation(Quat::euler(0, yaw, 0));
    return n;
}

// The node stays at the parent's origin, so the mesh vertices have to be given in the parent's
// space.
Node* CityNodes::meshNode(Node* parent, std::string name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> mat, bool shadows) {
    Node* n = child(parent, std::move(name));
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = {std::move(mat)};
    r->castShadows = shadows;
    return n;
}

Node* CityNodes::trigger(Node* parent, std::string name, std::string tag, Vec3 pos, Vec3 size,
                         float yaw) {
    Node* n = child(parent, std::move(name), pos, yaw);
    n->setTag(std::move(tag));
    auto* c = n->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = true;
    return n;
}

// Nothing is called here: the operation names are only stored as values on the CityPlacement. The
// volume has no yaw and stays aligned with the parent's axes.
Node* CityNodes::interactive(Node* parent, std::string name, Vec3 pos, Vec3 size,
                             std::string enterOp, std::string exitOp) {
    Node* n = trigger(parent, std::move(name), "interactiveTrigger", pos, size);
    auto* p = n->addComponent<CityPlacement>();
    p->kind = "interactiveTrigger";
    p->values["voidEnterName"] = std::move(enterOp);
    p->values["voidExitName"] = std::move(exitOp);
    return n;
}

Node* CityNodes::streetLight(Node* parent, Vec3 pos, float range, float intensity) {
    Node* n = child(parent, "StreetLight", pos);
    // The light points straight down, so the up hint has to be another axis; a vertical one would
    // be parallel to the view direction and leave the roll undefined.
    n->transform().setLocalRotation(Quat::lookRotation(Vec3{0, -1, 0}, Vec3{0, 0, 1}));
    auto* l = n->addComponent<Light>();
    l->type = Light::Type::Spot;
    l->color = Color(1.0f, 0.8f, 0.52f);
    l->intensity = intensity;
    l->range = range;
    l->spotAngle = 120;
    return n;
}

// The centre offset lets one node carry several boxes, since each call adds another collider.
void CityNodes::boxCollider(Node* node, Vec3 center, Vec3 size,
                            std::shared_ptr<PhysicsMaterial> mat) {
    auto* c = node->addComponent<BoxCollider>();
    c->center = center;
    c->size = size;
    c->material = std::move(mat);
}

std::shared_ptr<Material> CityNodes::material(const char* path) {
    return Resources::load<Material>(path);
}
std::shared_ptr<PhysicsMaterial> CityNodes::surface(const char* path) {
    return Resources::load<PhysicsMaterial>(path);
}

}  // namespace mc
