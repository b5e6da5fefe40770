// Drawn parts of a bike (see BikeVisuals.h). Meshes are generated per bike model; the rims and
// tyres under the wheel anchors are copies of the shared "Wheels/..." templates.
#include "content/bikes/BikeVisuals.h"

#include "content/bikes/BikeAnimation.h"
#include "content/bikes/BikeBodyMesh.h"
#include "content/bikes/BikeLayout.h"
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/RiderMesh.h"
#include "content/bikes/WheelMeshes.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

// Turns a bike's spec and layout into a tree of nodes with renderers, and returns pointers to the
// main ones. The build runs from the body to the rider, then to the steering group and wheels,
// because later parts hang from earlier nodes. Each part is placed relative to its parent, so
// layout points given in bike space have the parent's origin subtracted first. The animation
// component is created with the rider and gets its wheel pointers last, once the wheels exist.
MeshRenderer* BikeVisuals::addRenderer(Node* node, std::shared_ptr<Mesh> mesh,
                                       const std::vector<std::string>& materialPaths) {
    auto* r = node->addComponent<MeshRenderer>();
    // Materials pair with submeshes by position, so both lists are compacted in one pass.
    // Submeshes {filled, empty, filled} with paths {A, B, C} end as two submeshes with A and C.
    // The lookup uses the old index i; a short path list repeats its last entry, so it must hold
    // at least one.
    std::vector<std::vector<uint32_t>> kept;
    for (size_t i = 0; i < mesh->submeshes.size(); ++i) {
        if (mesh->submeshes[i].empty()) continue;
        kept.push_back(std::move(mesh->submeshes[i]));
        r->materials.push_back(
            BikeMaterials::get(i < materialPaths.size() ? materialPaths[i] : materialPaths.back()));
    }
    // This changes the caller's mesh in place, so a mesh that another renderer also holds would
    // change there too.
    mesh->submeshes = std::move(kept);
    if (mesh->submeshes.empty()) mesh->submeshes.emplace_back();
    mesh->touch();
    r->mesh = std::move(mesh);
    return r;
}

// The axle is x, so width scales x while the radius scales y and z alike, keeping the wheel round.
// A radius of 0.3 and a width of 0.12 give k = 0.3 / 0.32 = 0.9375 and w = 0.06 / 0.07 = 0.857.
// The half turn about y points the modelled outer half towards -x.
void BikeVisuals::fitAnchor(Node* anchor, float radius, float tireWidth, bool turned) {
    float k = radius / WheelMeshes::kTireRadius;
    float w = (tireWidth * 0.5f) / WheelMeshes::kTireHalfWidth;
    anchor->transform().setLocalScale({w, k, k});
    anchor->transform().setLocalEulerAngles({0, turned ? 180.0f : 0.0f, 0});
}

namespace {

// Stock rim and tyre under one anchor (named so that a garage can hide them when it places
// other rims at the anchor).
void stockWheelParts(Node* anchor, const BikeSpec& spec) {
    // A template that is not found just leaves its part out; rim and tyre do not depend on each
    // other.
    if (const Node* rim = Resources::loadTemplate("Wheels/Rims/" + spec.stockRimID)) {
        Node* r = instantiate(rim, anchor);
        r->setName("StockRim");
        float s = WheelMeshes::rimScale(spec.stockTireSizeID);
        r->transform().setLocalPosition({});
        r->transform().setLocalRotation({});
        // Only y and z follow the tyre size, so the rim keeps its width. The tyre below stays at
        // scale 1, as WheelMeshes::tire already works the size into its inner radius.
        r->transform().setLocalScale({1, s, s});
    }
    if (const Node* tire =
            Resources::loadTemplate("Wheels/Tires/Standard/" + spec.stockTireSizeID + "_Tire")) {
        Node* t = instantiate(tire, anchor);
        t->setName("StockTire");
        t->transform().setLocalPosition({});
        t->transform().setLocalRotation({});
        t->transform().setLocalScale({1, 1, 1});
    }
}

// Fills both entries of anchors, so the caller must pass room for two; build passes the front or
// rear half of wheelPositions.
Node* wheel(Node* parent, const char* name, Vec3 localPos, float radius, float width,
            const BikeSpec& spec, Node* anchors[2], const char* anchorNames[2]) {
    Node* w = Node::create(name, parent);
    w->transform().setLocalPosition(localPos);
    for (int k = 0; k < 2; ++k) {
        anchors[k] = Node::create(anchorNames[k], w);
        BikeVisuals::fitAnchor(anchors[k], radius, width, k == 1);
        stockWheelParts(anchors[k], spec);
    }
    // The disc hangs from the wheel node, not from an anchor, so fitAnchor does not scale it and
    // its mesh is made at real size. It sits 0.025 outside the tyre on the -x side: a width of
    // 0.12 puts it at x = -0.085.
    Node* disc = Node::create("BrakeDisc", w);
    disc->transform().setLocalPosition({-(width * 0.5f + 0.025f), 0, 0});
    BikeVisuals::addRenderer(disc, WheelMeshes::brakeDisc(radius * 0.5f),
                             {"CarMaterials/disk", "CarMaterials/diskDiffuse"});
    return w;
}

Node* caliper(Node* parent, Vec3 localPos, float angleDeg) {
    Node* c = Node::create("Caliper", parent);
    c->setTag("caliper");
    c->transform().setLocalPosition(localPos);
    c->transform().setLocalEulerAngles({angleDeg, 0, 0});
    BikeVisuals::addRenderer(c, WheelMeshes::caliper(), {"CarMaterials/caliper"});
    return c;
}

}  // namespace

BikeVisualNodes BikeVisuals::build(Node* root, const BikeSpec& spec, const BikeLayout& lay) {
    BikeVisualNodes v;
    const BikeLook& look = spec.look;
    const auto bodyMaterials = BikeBodyMesh::materialPaths(spec.id);

    // Frame-mounted body; it is also the parts anchor where spoilers and hoods are placed.
    v.body = Node::create("partsParentPosition", root);
    Node* bodyMesh = Node::create("Body", v.body);
    addRenderer(bodyMesh, BikeBodyMesh::body(spec, lay), bodyMaterials);
    v.roofScoop = Node::create("roofScoopPosition", v.body);
    v.roofScoop->transform().setLocalPosition(lay.seatRear + Vec3{0, 0.06f, -0.05f});

    // Rider: torso with arms, helmeted head, two legs.
    v.rider = Node::create("Rider", v.body);
    // The rider's origin is the hip, which is why RiderMesh subtracts lay.hip from the grip and
    // peg positions.
    v.rider->transform().setLocalPosition(lay.hip);
    Node* torso = Node::create("Torso", v.rider);
    addRenderer(torso, RiderMesh::torso(spec, lay), {BikeMaterials::kRider});
    // As a child of the torso, the head follows when the torso moves.
    v.riderHead = Node::create("riderHead", torso);
    v.riderHead->transform().setLocalPosition(RiderMesh::neckOffset(lay));
    addRenderer(v.riderHead, RiderMesh::head(spec),
                {"CarMaterials/helmet", "CarMaterials/carpaint_windows_sideback"});
    Node* legs[2];
    const char* legNames[2] = {"LegL", "LegR"};
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        legs[i] = Node::create(legNames[i], v.rider);
        // This 0.1 must equal the hip joint offset in RiderMesh::leg, or the feet miss the pegs.
        legs[i]->transform().setLocalPosition({side * 0.1f, 0, 0});
        addRenderer(legs[i], RiderMesh::leg(spec, lay, side), {BikeMaterials::kRider});
    }
    v.animation = v.rider->addComponent<BikeAnimation>();
    v.animation->torso = torso;
    v.animation->head = v.riderHead;
    v.animation->legLeft = legs[0];
    v.animation->legRight = legs[1];
    if (look.style == BikeStyle::Cruiser) v.animation->tuckDegrees = 3;
    if (look.style == BikeStyle::Sport) v.animation->hangOffDegrees = 18;

    // Wheels: the front one turns with the steering group. That group stands beside the wheel
    // group, not in it: the head light it carries stays lit when the rider's views hide the wheels.
    v.wheels = Node::create("wheelTransforms", root);
    v.frontSteer = Node::create("frontSteerParent", root);
    // The steering group's origin is the head top, so the front axle and calliper positions below
    // subtract lay.headTop.
    v.frontSteer->transform().setLocalPosition(lay.headTop);
    Node* fork = Node::create("Fork", v.frontSteer);
    addRenderer(fork, BikeBodyMesh::fork(spec, lay), bodyMaterials);
    const char* frontNames[2] = {"wheelPositionsFL", "wheelPositionsFR"};
    const char* rearNames[2] = {"wheelPositionsRL", "wheelPositionsRR"};
    v.frontWheel =
        wheel(v.frontSteer, "frontWheelTransform", lay.frontAxle - lay.headTop,
              look.frontWheelRadius, look.frontTireWidth, spec, &v.wheelPositions[0], frontNames);
    v.rearWheel = wheel(v.wheels, "rearWheelTransform", lay.rearAxle, look.rearWheelRadius,
                        look.rearTireWidth, spec, &v.wheelPositions[2], rearNames);
    // Callipers grip the discs from behind and do not spin.
    const float fx = -(look.frontTireWidth * 0.5f + 0.025f),
                rx = -(look.rearTireWidth * 0.5f + 0.025f);
    caliper(v.frontSteer,
            lay.frontAxle - lay.headTop +
                Vec3{fx, look.frontWheelRadius * 0.4f, -look.frontWheelRadius * 0.25f},
            -30);
    caliper(v.body,
            lay.rearAxle + Vec3{rx, look.rearWheelRadius * 0.3f, -look.rearWheelRadius * 0.35f},
            40);
    v.animation->frontWheel = v.frontWheel;
    v.animation->rearWheel = v.rearWheel;
    return v;
}

}  // namespace mc
