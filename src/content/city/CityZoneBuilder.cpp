// CityZoneBuilder: merged chunk meshes, markings, colliders and props of the city zone.
#include "content/city/CityZoneBuilder.h"
#include <cmath>
#include <string>
#include "content/city/CityBuildingMesher.h"
#include "content/city/CityNodes.h"
#include "content/city/CityPalette.h"
#include "platform/services/CityPlacement.h"
#include "content/city/CityPlan.h"
#include "content/city/CityPropMeshes.h"
#include "content/city/CityZone.h"
#include "platform/core/Node.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

namespace {
// Builds the city zone from the plan: a ground slab, then one node per chunk, then the loose
// props. Each chunk merges its streets, blocks, buildings and fixed furniture into a few meshes
// split by material, with one hull mesh for collision. Cones, barriers and crates stay separate
// nodes, since they can be moved or broken. Flat layers are stacked a few millimetres or
// centimetres apart so that paint, road and slab do not flicker against each other. Names are
// numbered with at least two digits.
std::string indexed(const char* base, int i) {
    std::string n = std::to_string(i);
    return std::string(base) + (n.size() < 2 ? "0" : "") + n;
}

// Dashed centre line, stop lines and zebra crossings of one street.
void markings(MeshBuilder& s, const CityStreet& st, const CityParams& p) {
    // r is the right-hand side when driving from a to b: for d along +z it is +x. The two ends
    // must differ for d to exist.
    Vec3 d = (st.b - st.a).normalized(), r{d.z, 0, -d.x};
    float yaw = std::atan2(d.x, d.z) * 57.2957795f;
    Quat q = Quat::euler(0, yaw, 0);
    float len = distance(st.a, st.b), half = p.roadWidth * 0.5f;
    s.color(palette::kMarkYellow);
    // Starts 6 m beyond the junction's edge, past the zebra, which ends at 5.7. With half = 7 and
    // a 60 m street, t runs from 13 to 43, giving six dashes.
    for (float t = half + 6; t + 3 < len - half - 6; t += 6)
        s.place(st.a + d * (t + 1.5f) + Vec3{0, 0.02f, 0}, q).plane({0.16f, 3.0f});
    s.color(palette::kMarkWhite);
    for (int end = 0; end < 2; ++end) {
        Vec3 at = end ? st.b : st.a;
        // Points from this end into the street, so the same offsets serve both ends.
        Vec3 dir = end ? d * -1.0f : d;
        // Stop line on the lane that arrives at this end (the right side when driving towards it).
        Vec3 side = end ? r : r * -1.0f;
        s.place(at + dir * (half + 1.3f) + side * (half * 0.5f) + Vec3{0, 0.02f, 0}, q)
            .plane({half - 0.4f, 0.45f});
        // Seven stripes 1.5 apart cover 4.5 m to each side of the centre line, whatever the road
        // width.
        for (int k = -3; k <= 3; ++k)  // zebra
            s.place(at + dir * (half + 4.2f) + r * (k * 1.5f) + Vec3{0, 0.02f, 0}, q)
                .plane({0.7f, 3.0f});
    }
    // Edge lines.
    for (int side = -1; side <= 1; side += 2)
        s.place((st.a + st.b) * 0.5f + r * ((half - 0.5f) * side) + Vec3{0, 0.02f, 0}, q)
            .plane({0.12f, len - p.roadWidth - 2});
}

void blockSurface(MeshBuilder& s, MeshBuilder& hull, const CityBlock& b, Node* chunkNode) {
    Vec2 c = (b.min + b.max) * 0.5f, size = b.max - b.min;
    // The slab's top is at y = 0.15; the surface goes 2 mm above it and the paint 3 mm above that.
    s.color(palette::kKerb).place({c.x, 0.075f, c.y}).box({size.x, 0.15f, size.y});
    (void)hull;
    CityNodes::boxCollider(chunkNode, {c.x, 0.075f, c.y}, {size.x, 0.15f, size.y});
    // Leaves a 3 m rim of kerb colour on each side, so a block must be more than 6 m wide both
    // ways.
    Vec2 inner = size - Vec2{6, 6};
    // Kinds not tested below keep the pavement colour.
    Color top = palette::kPavement;
    if (b.kind == "park") top = palette::kGrass;
    if (b.kind == "plaza" || b.kind == "jumpPark") top = palette::kPlaza;
    if (b.kind == "parking") top = palette::kAsphaltDark;
    s.color(top).place({c.x, 0.152f, c.y}).plane(inner);
    if (b.kind == "parking") {
        s.color(palette::kMarkWhite);
        for (int i = 0; i < 12; ++i)
            for (int row = 0; row < 2; ++row)
                s.place({b.min.x + 8 + i * 4.8f, 0.155f, row ? b.max.y - 10 : b.min.y + 10})
                    .plane({0.15f, 5.0f});
    }
    if (b.kind == "plaza") {  // painted drift circles
        s.color(palette::kMarkWhite);
        for (int k = 0; k < 24; ++k) {
            // The dashes stand 15 degrees apart on a circle of radius 20, about 5.24 m each, so
            // 4.8 m long ones leave small gaps. Turning by -a lays each along the circle.
            float a = k * 6.2831853f / 24;
            s.place({c.x + std::cos(a) * 20, 0.155f, c.y + std::sin(a) * 20},
                    Quat::euler(0, -a * 57.29578f, 0))
                .plane({0.3f, 4.8f});
        }
    }
}
}  // namespace

void CityZoneBuilder::build(Node* world, const CityPlan& plan) {
    const CityParams& p = plan.params();
    Node* city = CityNodes::child(world, "cityParent");
    auto* zone = city->addComponent<CityZone>();
    zone->zoneName = "city";
    // The zone ends 10 m beyond the outer half road width. CityWorldBuilder::connections starts
    // its decks from the same sum, so keep them equal.
    float hx = p.cityHalfX() + p.roadWidth * 0.5f + 10,
          hz = p.cityHalfZ() + p.roadWidth * 0.5f + 10;
    zone->boundsMin = {-hx, -hz};
    zone->boundsMax = {hx, hz};
    // The ground slab: the physics floor of the whole city, its top at y = 0.
    Node* ground = CityNodes::child(city, "CityGround");
    CityNodes::boxCollider(ground, {0, -1.0f, 0}, {2 * hx, 2.0f, 2 * hz},
                           CityNodes::surface(citypath::kAsphaltSurface));
    auto sideMesh = std::make_shared<Mesh>();
    {
        MeshBuilder b(*sideMesh);
        // This box is only seen, not collided with. Its top is level with the physics slab, and it
        // reaches 1 m deeper to form the visible quay wall.
        b.color(palette::kConcrete).place({0, -1.5f, 0}).box({2 * hx, 3.0f, 2 * hz});
        b.finish();
    }
    CityNodes::meshNode(ground, "CityQuay", sideMesh, CityNodes::material(citypath::kVertexLit),
                        false);
    for (int i = 0; i < plan.chunkCount(); ++i) chunk(city, plan, i);
    // Hangs from the world, not from cityParent, so hiding the city node does not hide the cones,
    // barriers and crates.
    Node* details = CityNodes::child(world, "cityDetailsParent");
    looseProps(details, plan);
}

// Goes through the plan's full lists and keeps what is marked with this index, so an item whose
// chunk is outside 0 to chunkCount - 1 is not built.
void CityZoneBuilder::chunk(Node* city, const CityPlan& plan, int index) {
    const CityParams& p = plan.params();
    Node* node = CityNodes::child(city, indexed("Chunk_", index));
    auto streets = std::make_shared<Mesh>(), buildings = std::make_shared<Mesh>();
    auto glow = std::make_shared<Mesh>(), pool = std::make_shared<Mesh>(),
         hull = std::make_shared<Mesh>();
    MeshBuilder s(*streets), bb(*buildings), g(*glow), pl(*pool), h(*hull);
    // Gives each chunk its own starting variant, so chunk 2 begins at 14. It depends on the plan's
    // order, so the same plan gives the same looks.
    int variant = index * 7;
    for (const CityStreet& st : plan.streets())
        if (st.chunk == index) {
            Vec3 d = (st.b - st.a).normalized();
            float yaw = std::atan2(d.x, d.z) * 57.2957795f;
            float len = distance(st.a, st.b);
            // Longer by one road width, so the asphalt runs half a width past each end and covers
            // the junction.
            s.color(palette::kAsphalt)
                .place((st.a + st.b) * 0.5f + Vec3{0, 0.01f, 0}, Quat::euler(0, yaw, 0))
                .plane({p.roadWidth, len + p.roadWidth});
            markings(s, st, p);
        }
    for (const CityBlock& b : plan.blocks())
        if (b.chunk == index) blockSurface(s, h, b, node);
    for (const CityBuilding& bd : plan.buildings())
        if (bd.chunk == index) {
            CityBuildingMesher::add(bb, bd, variant++);
            // base is the centre of the building's foot. The hull uses a plain box of its full
            // size, whatever detail the mesher adds.
            h.place(bd.base + Vec3{0, bd.size.y * 0.5f, 0}).box(bd.size);
        }
    // Cones and barriers fall through here and are made by looseProps instead. Benches get no
    // hull, so they do not block anything.
    for (const CityPropSpot& pr : plan.props())
        if (pr.chunk == index) {
            if (pr.kind == "lamp")
                CityPropMeshes::lamp(s, g, pl, h, pr.position, pr.yaw);
            else if (pr.kind == "tree")
                CityPropMeshes::tree(s, h, pr.position, pr.yaw);
            else if (pr.kind == "bench")
                CityPropMeshes::bench(s, pr.position, pr.yaw);
            else if (pr.kind == "bin")
                CityPropMeshes::bin(s, h, pr.position);
            else if (pr.kind == "hydrant")
                CityPropMeshes::hydrant(s, h, pr.position);
        }
    // The builders are finished before a vertex count is read or a mesh is attached.
    s.finish();
    bb.finish();
    g.finish();
    pl.finish();
    h.finish();
    CityNodes::meshNode(node, "Streets", streets, CityNodes::material(citypath::kVertexLit), false);
    // A chunk may hold no buildings, for example just a park; then no node is made.
    if (buildings->vertexCount() > 0)
        CityNodes::meshNode(node, "Buildings", buildings,
                            CityNodes::material(citypath::kBuildingMaterial));
    // Groups the lights, glowing heads and light pools under one node, so a single switch can turn
    // a chunk's night look on or off.
    Node* night = CityNodes::child(node, "NightLights");
    night->setTag("no");
    for (const CityPropSpot& pr : plan.props())
        if (pr.chunk == index && pr.kind == "lamp")
            CityNodes::streetLight(night, CityPropMeshes::lampHead(pr.position, pr.yaw), 13.0f,
                                   1.35f);
    CityNodes::meshNode(night, "LampGlow", glow, CityNodes::material(citypath::kNightGlow), false);
    CityNodes::meshNode(night, "LightPools", pool, CityNodes::material(citypath::kLightPool),
                        false);
    // Holds buildings, lamps, trees, bins and hydrants in one collider; it is left out if empty.
    // The block slabs have box colliders of their own.
    if (hull->vertexCount() > 0) {
        auto* mc = node->addComponent<MeshCollider>();
        mc->mesh = hull;
    }
}

// at is the spot on the floor; the node is raised by 0.6, half a crate, because the mesh is
// centred. It is a trigger, not a solid box. CityWorldBuilder::volumes calls this too, for crates
// outside the city.
void CityZoneBuilder::crate(Node* parent, Vec3 at, int index) {
    Node* crate = CityNodes::trigger(parent, indexed("Crate_", index), "destructibleProp",
                                     at + Vec3{0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
    auto* r = crate->addComponent<MeshRenderer>();
    r->mesh = CityPropMeshes::crate();
    r->materials = {CityNodes::material(citypath::kVertexLit)};
    auto* info = crate->addComponent<CityPlacement>();
    info->kind = "destructibleProp";
    info->values["objectToInstantiate"] = citypath::kBrokenCrate;
}

void CityZoneBuilder::looseProps(Node* details, const CityPlan& plan) {
    // One counter serves both kinds, so a cone followed by a barrier gives Cone_00 and Barrier_01.
    int n = 0;
    for (const CityPropSpot& pr : plan.props()) {
        bool cone = pr.kind == "cone";
        if (!cone && pr.kind != "barrier") continue;
        Node* prop = CityNodes::meshNode(details, indexed(cone ? "Cone_" : "Barrier_", n++),
                                         cone ? CityPropMeshes::cone() : CityPropMeshes::barrier(),
                                         CityNodes::material(citypath::kVertexLit));
        prop->setTag("prop");
        prop->transform().setLocalPosition(pr.position);
        prop->transform().setLocalRotation(Quat::euler(0, pr.yaw, 0));
        CityNodes::boxCollider(prop, cone ? Vec3{0, 0.4f, 0} : Vec3{0, 0.4f, 0},
                               cone ? Vec3{0.45f, 0.8f, 0.45f} : Vec3{2.1f, 0.8f, 0.8f});
        auto* rb = prop->addComponent<Rigidbody>();
        rb->setMass(cone ? 3.0f : 60.0f);
        rb->setIsKinematic(!cone);  // barriers stand until the game frees them on a hit
    }
    const float hx = plan.params().cityHalfX(), hz = plan.params().cityHalfZ();
    const std::vector<CityPlaced>& crates = plan.params().crates;
    for (size_t i = 0; i < crates.size(); ++i) {
        const Vec3 at = crates[i].position;
        // Edges count as city. The index is the crate's place in the full list, so skipped crates
        // leave gaps in the numbers.
        if (std::abs(at.x) <= hx && std::abs(at.z) <= hz) crate(details, at, int(i));
    }
}

}  // namespace mc
