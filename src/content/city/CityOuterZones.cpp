// CityOuterZones: port and airport geometry (vertex-coloured meshes plus atlas-mapped sheds).
#include "content/city/CityOuterZones.h"
#include <vector>
#include "content/city/CityAtlas.h"
#include "content/city/CityBuildingMesher.h"
#include "content/city/CityNodes.h"
#include "content/city/CityPalette.h"
#include "content/city/CityParams.h"
#include "content/city/CityZone.h"
#include "platform/core/Node.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/services/TrafficRandom.h"

namespace mc {

namespace {
// Builds the two outer zones by appending coloured boxes and planes to five shared meshes, then
// hanging those meshes on nodes in one go. A build function makes its own mesh set, calls zoneRoot
// for the zone node, ground slab and ground collider, adds its roads and structures, and ends with
// finish. That last step closes the builders and hands the meshes over, so geometry has to be
// added before it. Visible shape and collision are separate: what should stop a vehicle must also
// go into the hull mesh. Heights are absolute, with the ground surface at y = 0.
struct ZoneMeshes {
    std::shared_ptr<Mesh> solid = std::make_shared<Mesh>(), sheds = std::make_shared<Mesh>(),
                          hull = std::make_shared<Mesh>(), glow = std::make_shared<Mesh>(),
                          pool = std::make_shared<Mesh>();
    // The builders hold references into the meshes above, which must therefore stay declared
    // first, as members are initialised in declaration order.
    MeshBuilder s{*solid}, b{*sheds}, h{*hull}, g{*glow}, pl{*pool};
    std::vector<Vec3> lamps;  // heads of the flood lights, each a light source at night
    // A solid box that also collides.
    void box(Vec3 c, Vec3 size, Color col, float yaw = 0) {
        // This changes the current colour of the solid builder, so a later place() without color()
        // takes the colour of the last box.
        s.color(col).place(c, Quat::euler(0, yaw, 0)).box(size);
        h.place(c, Quat::euler(0, yaw, 0)).box(size);
    }
    // p is the foot of the pole. The head spans y 13.9 to 14.5, the glow plate hangs directly
    // below it at 13.8 to 13.9, and the light source sits on the plate's lower face. The pool lies
    // at 0.06, above road surfaces (0.02) and markings (0.03), so they don't flicker through each
    // other.
    void floodLight(Vec3 p) {
        s.color(palette::kPole).place(p + Vec3{0, 7, 0}).box({0.4f, 14, 0.4f});
        s.color(palette::kLampHead).place(p + Vec3{0, 14.2f, 0}).box({2.4f, 0.6f, 0.8f});
        g.color(palette::kLampGlow).place(p + Vec3{0, 13.85f, 0}).box({2.2f, 0.1f, 0.7f});
        pl.color(palette::kLightPool).place(p + Vec3{0, 0.06f, 0}).plane({22, 22});
        h.place(p + Vec3{0, 7, 0}).box({0.5f, 14, 0.5f});
        lamps.push_back(p + Vec3{0, 13.8f, 0});
    }
    // ground must be a valid node, as it is dereferenced unchecked; both callers look it up by the
    // name that zoneRoot gave it.
    void finish(Node* zone, Node* ground, const char* name) {
        s.finish(), b.finish(), h.finish(), g.finish(), pl.finish();
        CityNodes::meshNode(zone, std::string(name) + "Geometry", solid,
                            CityNodes::material(citypath::kVertexLit));
        if (sheds->vertexCount() > 0)
            CityNodes::meshNode(zone, std::string(name) + "Buildings", sheds,
                                CityNodes::material(citypath::kBuildingMaterial));
        // Light sources, glow plates and pools share this one child, so the whole night look hangs
        // on a single node.
        Node* night = CityNodes::child(zone, std::string(name) + "NightLights");
        night->setTag("no");
        for (Vec3 p : lamps) CityNodes::streetLight(night, p, 26.0f, 1.6f);
        CityNodes::meshNode(night, "LampGlow", glow, CityNodes::material(citypath::kNightGlow),
                            false);
        CityNodes::meshNode(night, "LightPools", pool, CityNodes::material(citypath::kLightPool),
                            false);
        auto* mc = ground->addComponent<MeshCollider>();
        // The hull is never given to a mesh node here; it serves collision alone, next to the box
        // collider already on the ground node.
        mc->mesh = hull;
    }
};

Node* zoneRoot(Node* world, const char* name, const char* zoneName, const CityRect& r,
               Color groundColor, ZoneMeshes& m) {
    Node* zone = CityNodes::child(world, name);
    auto* z = zone->addComponent<CityZone>();
    z->zoneName = zoneName;
    z->boundsMin = r.min;
    z->boundsMax = r.max;
    Vec2 c = r.center(), size = r.size();
    // Centre -1.5 with height 3 puts the top of the slab at y = 0. The ground colour is a separate
    // plane 5 mm higher, so the two surfaces don't fight for depth.
    m.s.color(palette::kConcrete).place({c.x, -1.5f, c.y}).box({size.x, 3.0f, size.y});
    m.s.color(groundColor).place({c.x, 0.005f, c.y}).plane(size);
    // The node name is zoneName plus "Ground"; the find() calls at the end of both build functions
    // depend on this spelling.
    Node* ground = CityNodes::child(zone, std::string(zoneName) + "Ground");
    CityNodes::boxCollider(ground, {c.x, -1.0f, c.y}, {size.x, 2.0f, size.y},
                           CityNodes::surface(citypath::kAsphaltSurface));
    return zone;
}
}  // namespace

Node* CityOuterZones::buildPort(Node* world, const CityParams& p) {
    ZoneMeshes m;
    Node* port = zoneRoot(world, "portParent", "port", p.port, palette::kConcrete, m);
    // Mixing a constant into the world seed gives the port its own random sequence, and the same
    // seed always yields the same stacks.
    TrafficRandom rng(p.seed ^ 0x9047);
    const CityRect& r = p.port;
    // Main quay road along the zone and the yard roads.
    float roadX = r.min.x + 40;
    // The quay road is fixed at world z = 0, which the default port area straddles (-330 to 330).
    // The gap in the stacks and the row of lights at z = 9 rely on the same axis.
    m.s.color(palette::kAsphalt)
        .place({(r.min.x + r.max.x) * 0.5f, 0.02f, 0})
        .plane({r.size().x, 12});
    m.s.place({roadX, 0.02f, 0}).plane({12, r.size().y - 20});
    m.s.color(palette::kMarkYellow);
    // Dashes of 3 m every 6 m leave equal gaps, 1 cm above the asphalt.
    for (float x = r.min.x + 4; x < r.max.x - 4; x += 6) m.s.place({x, 0.03f, 0}).plane({3, 0.16f});
    for (float z = r.min.y + 14; z < r.max.y - 14; z += 6)
        m.s.place({roadX, 0.03f, z}).plane({0.16f, 3});
    // Container stacks in rows, leaving lanes between them.
    const Color colors[] = {Color::hex(0xC0392B), Color::hex(0x2471A3), Color::hex(0x229954),
                            Color::hex(0xD68910), Color::hex(0x7D3C98), Color::hex(0xECF0F1)};
    for (float x = roadX + 24; x < r.max.x - 40; x += 26)
        for (float z = r.min.y + 30; z < r.max.y - 30; z += 18) {
            // Rows within 20 m of z = 0 keep the quay road clear. They are tested first, so they
            // use up no random number; swapping the conditions would change every later stack.
            if (std::abs(z) < 20 || rng.chance(0.25f)) continue;
            int levels = 1 + rng.below(3);
            // Containers are 2.6 m high, so centres at 1.3, 3.9 and 6.5 stack them without gaps
            // from the ground up to 7.8 m.
            for (int l = 0; l < levels; ++l)
                m.box({x, 1.3f + l * 2.6f, z}, {12.2f, 2.6f, 2.45f}, colors[rng.below(6)]);
        }
    // Cranes on the quay edge.
    for (float z = r.min.y + 60; z < r.max.y - 40; z += 110) {
        float x = r.max.x - 12;
        // The low bit of leg picks the x side and the high bit the z side: leg 2 stands at (-6,
        // +5).
        for (int leg = 0; leg < 4; ++leg)
            m.box({x + (leg % 2 ? 6.0f : -6.0f), 14, z + (leg / 2 ? 5.0f : -5.0f)},
                  {1.2f, 28, 1.2f}, palette::kOrange);
        // The boom's underside is at 27.9, just below the leg tops at 28, so they join. It reaches
        // from x - 14 to x + 34, which is 22 m beyond the zone edge, over the water side.
        m.box({x + 10, 29, z}, {48, 2.2f, 3}, palette::kOrange);
        m.box({x - 4, 31, z}, {6, 4, 6}, palette::kMarkYellow);
    }
    // Sheds (atlas walls) and quay flood lights.
    for (int i = 0; i < 3; ++i) {
        // With the default area the sheds stand at z = -240, -40 and 160; the middle one ends at z
        // = -10, clear of the 12 m road.
        Vec3 base{r.min.x + 12, 0, r.min.y + 90 + i * 200.0f};
        CityBuildingMesher::block(m.b, base, {20, 12, 60}, 3 + i, 3, -1);
        // The mesher is given the shed mesh alone, so the collision box is added by hand. Its
        // centre is half the height (6) above the base.
        m.h.place(base + Vec3{0, 6, 0}).box({20, 12, 60});
    }
    for (float z = r.min.y + 20; z < r.max.y; z += 70) m.floodLight({r.max.x - 4, 0, z});
    for (float x = r.min.x + 30; x < r.max.x; x += 70) m.floodLight({x, 0, 9});
    m.finish(port, port->find("portGround"), "Port");
    return port;
}

Node* CityOuterZones::buildAirport(Node* world, const CityParams& p) {
    ZoneMeshes m;
    Node* air = zoneRoot(world, "airportParent", "airport", p.airport, palette::kGrass, m);
    const CityRect& r = p.airport;
    // With the default area the runway centre line is at z = 450 + 450 * 0.62 = 729, and the
    // runway is 980 - 60 = 920 m long.
    float runwayZ = r.min.y + r.size().y * 0.62f, cx = r.center().x;
    float runwayLen = r.size().x - 60;
    m.s.color(palette::kAsphaltDark).place({cx, 0.02f, runwayZ}).plane({runwayLen, 46});
    m.s.color(palette::kMarkWhite);
    for (float x = cx - runwayLen * 0.5f + 60; x < cx + runwayLen * 0.5f - 60; x += 50)
        m.s.place({x, 0.03f, runwayZ}).plane({28, 1.0f});
    // Eleven stripes at both runway ends: the outermost are 18 m off the centre line and 1.6 m
    // wide, so they stay inside the 23 m half width.
    for (int end = -1; end <= 1; end += 2)
        for (int k = -5; k <= 5; ++k)
            m.s.place({cx + end * (runwayLen * 0.5f - 20), 0.03f, runwayZ + k * 3.6f})
                .plane({30, 1.6f});
    // Taxiway and apron towards the city side, the access road from the connection.
    float apronZ = r.min.y + 110;
    m.s.color(palette::kAsphalt)
        .place({cx, 0.02f, (apronZ + runwayZ) * 0.5f})
        .plane({24, runwayZ - apronZ});
    m.s.place({-50, 0.02f, apronZ}).plane({220, 110});
    m.s.place({0, 0.02f, (r.min.y + apronZ) * 0.5f}).plane({12, apronZ - r.min.y});
    m.s.place({-500, 0.02f, (r.min.y + apronZ) * 0.5f}).plane({12, apronZ - r.min.y});
    // Links the side road at x = -500 to the apron: it runs from x = -500 to -50, and the apron
    // starts at -160.
    m.s.place({-275, 0.02f, apronZ - 49}).plane({450, 12});
    m.s.color(palette::kMarkYellow);
    // The line starts 5 m past the apron edge and stops short of the runway, whose edge is 23 m
    // from its centre line.
    for (float z = apronZ + 60; z < runwayZ - 25; z += 6)
        m.s.place({cx, 0.03f, z}).plane({0.3f, 3});
    // Terminal and hangars (atlas), control tower, parked planes.
    CityBuildingMesher::block(m.b, {140, 0, r.min.y + 40}, {120, 14, 36}, 1, 6,
                              CityAtlas::kGroundColumn);
    m.h.place({140, 7, r.min.y + 40}).box({120, 14, 36});
    for (int i = 0; i < 3; ++i) {
        Vec3 base{-330.0f + i * 70, 0, apronZ + 20};
        CityBuildingMesher::block(m.b, base, {50, 16, 40}, i, 3, -1);
        m.h.place(base + Vec3{0, 8, 0}).box({50, 16, 40});
    }
    m.box({230, 15, r.min.y + 80}, {6, 30, 6}, palette::kConcrete);
    // The cab starts at y = 29.5, half a metre inside the 30 m shaft, so no gap shows.
    m.box({230, 32, r.min.y + 80}, {12, 5, 12}, Color::hex(0x4F7FA6));
    for (int i = 0; i < 3; ++i) {
        Vec3 c{-110.0f + i * 60, 0, apronZ + 10};
        m.box(c + Vec3{0, 3.2f, 0}, {4, 4, 30}, palette::kMarkWhite);
        m.box(c + Vec3{0, 3.4f, 2}, {34, 0.6f, 6}, palette::kMarkWhite);
        m.box(c + Vec3{0, 6.5f, -13}, {0.6f, 6, 4}, palette::kRed);
        // The gear block fills y 0 to 1.2, where the belly of the fuselage begins.
        m.box(c + Vec3{0, 0.6f, 0}, {1, 1.2f, 1}, palette::kPole);
        // The space under the fuselage blocks the bike (its rider would pass through the plane).
        m.h.place(c + Vec3{0, 2.6f, 0}).box({4, 5.2f, 30});
    }
    for (float x = r.min.x + 30; x < r.max.x; x += 90) m.floodLight({x, 0, apronZ - 60});
    for (float x = r.min.x + 60; x < r.max.x; x += 120) m.floodLight({x, 0, runwayZ + 40});
    m.finish(air, air->find("airportGround"), "Airport");
    return air;
}

}  // namespace mc
