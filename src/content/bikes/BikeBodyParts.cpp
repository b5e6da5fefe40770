// Spoiler and hood generators (see BikeBodyParts.h). Submeshes: spoilers 0 spoiler paint,
// 1 trim; hoods 0 hood paint, 1 screen glass, 2 trim.
#include "content/bikes/BikeBodyParts.h"

#include "content/bikes/BikeLayout.h"
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeShapes.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/BikeVisuals.h"
#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "profile/PartProperties.h"

namespace mc {

namespace {
const Color kDark = Color::hex(0x1E2024);
const Color kSteel = Color::hex(0x8A9099);
Quat pitch(float d) { return Quat::euler(d, 0, 0); }
}  // namespace

// Computes the layout from the spec again, so the part follows the same seat position as the body
// and needs no mesh of the bike. The result has two submeshes whatever the variant.
std::shared_ptr<Mesh> BikeBodyParts::spoilerMesh(const BikeSpec& spec, int variant) {
    const BikeLayout L = BikeLayout::compute(spec);
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // The seat cowl uses slot 0 only. Reserving slot 1 keeps the submeshes matched to the two
    // materials that spoiler() passes.
    b.submesh(1);
    BikeShapes g(b);
    const Vec3 tail = L.seatRear + Vec3{0, 0.05f, 0.02f};
    // Variants repeat after three: 3 gives the cowl again, 4 the fin and 5 the rack.
    switch (variant % 3) {
        case 0:  // seat cowl over the pillion seat
            g.use(0, Color::white())
                .blob(tail + Vec3{0, 0.0f, 0.04f}, {0.13f, 0.07f, 0.16f}, pitch(-6), 10, 6);
            break;
        case 1:  // raised tail fin on two struts
            g.use(1, kDark);
            g.mirrored([&](float side) {
                g.rod(tail + Vec3{side * 0.08f, -0.04f, 0.06f},
                      tail + Vec3{side * 0.1f, 0.12f, -0.06f}, 0.012f, 6);
            });
            // The struts end at 0.12 and the wing, 0.025 thick, is centred at 0.14, so it rests
            // just above their tops.
            g.use(0, Color::white())
                .block(tail + Vec3{0, 0.14f, -0.08f}, {0.38f, 0.025f, 0.14f}, pitch(-8));
            // The end plates keep the wing's paint, as no use() call comes between. Their offset
            // of 0.19 is half of the wing's 0.38 width, which sets them on its tips.
            g.mirrored([&](float side) {
                g.block(tail + Vec3{side * 0.19f, 0.1f, -0.08f}, {0.012f, 0.09f, 0.15f});
            });
            break;
        default:  // luggage rack with a top box
            g.use(1, kSteel);
            g.mirrored([&](float side) {
                g.tube({tail + Vec3{side * 0.1f, -0.05f, 0.1f},
                        tail + Vec3{side * 0.12f, 0.0f, -0.15f},
                        tail + Vec3{side * 0.08f, 0.0f, -0.26f}},
                       0.01f, 6);
            });
            // The box is 0.28 high around 0.16, so its underside is at 0.02, just above the rack
            // tubes, whose upper edge is at 0.01.
            g.use(0, Color::white()).block(tail + Vec3{0, 0.16f, -0.1f}, {0.38f, 0.28f, 0.36f});
            // The band is 0.01 wider and longer than the box. Its faces stand 0.005 proud, so they
            // do not coincide with the box walls and flicker.
            g.use(1, kDark).block(tail + Vec3{0, 0.16f, -0.1f}, {0.39f, 0.03f, 0.37f});
            break;
    }
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> BikeBodyParts::hoodMesh(const BikeSpec& spec, int variant) {
    const BikeLayout L = BikeLayout::compute(spec);
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // Only the touring screen draws in slot 2. The other two variants leave it empty, but it must
    // exist because hood() passes three materials.
    b.submesh(2);
    BikeShapes g(b);
    // All three variants are placed from this point above and ahead of the steering head, so one
    // change here moves every hood.
    const Vec3 top = L.headTop + Vec3{0, 0.06f, 0.1f};
    switch (variant % 3) {
        case 0:  // fly screen on a small cowl
            g.use(0, Color::white())
                .blob(top + Vec3{0, -0.04f, 0.02f}, {0.13f, 0.05f, 0.1f}, pitch(-20));
            g.use(1, Color::white())
                .block(top + Vec3{0, 0.06f, -0.01f}, {0.22f, 0.12f, 0.01f}, pitch(-30));
            break;
        case 1:  // sport bubble
            g.use(0, Color::white())
                .blob(top + Vec3{0, -0.05f, 0.04f}, {0.16f, 0.06f, 0.13f}, pitch(-15));
            g.use(1, Color::white())
                .blob(top + Vec3{0, 0.07f, -0.02f}, {0.15f, 0.1f, 0.04f}, pitch(-50), 10, 5);
            break;
        default:  // tall touring screen on stays
            g.use(2, kSteel);
            g.mirrored([&](float side) {
                g.rod(top + Vec3{side * 0.09f, -0.06f, 0.0f},
                      top + Vec3{side * 0.12f, 0.08f, -0.02f}, 0.01f, 6);
            });
            g.use(0, Color::white()).block(top + Vec3{0, -0.05f, 0.02f}, {0.3f, 0.05f, 0.12f});
            // The screen is 0.4 high and centred at 0.2, so before the tilt it reaches from the
            // level of top to 0.4 above it.
            g.use(1, Color::white())
                .block(top + Vec3{0, 0.2f, -0.05f}, {0.34f, 0.4f, 0.012f}, pitch(-22));
            break;
    }
    b.finish();
    return mesh;
}

namespace {
// Builds the node that a part is sold and fitted as: the catalogue data goes into PartProperties,
// the mesh into a renderer. The mats entries must be in the order of the mesh's submeshes. The
// caller receives the new root as a plain pointer.
Node* partTemplate(const BikePartEntry& part, std::shared_ptr<Mesh> mesh,
                   const std::vector<std::string>& mats) {
    Node* root = Node::createTemplate(part.partNo);
    auto* p = root->addComponent<PartProperties>();
    p->partNo = part.partNo;
    p->price = part.price;
    p->name = part.name;
    BikeVisuals::addRenderer(root, std::move(mesh), mats);
    return root;
}
}  // namespace

Node* BikeBodyParts::spoiler(const BikeSpec& spec, const BikePartEntry& part, int variant) {
    return partTemplate(part, spoilerMesh(spec, variant),
                        {"CarMaterials/carpaint_spoiler", BikeMaterials::kTrim});
}

// Paint, glass, trim: the same order as slots 0, 1 and 2 in hoodMesh(). Swapping two entries would
// put glass on the cowl without any error.
Node* BikeBodyParts::hood(const BikeSpec& spec, const BikePartEntry& part, int variant) {
    return partTemplate(
        part, hoodMesh(spec, variant),
        {"CarMaterials/carpaint_hood", "CarMaterials/carpaint_windows", BikeMaterials::kTrim});
}

}  // namespace mc
