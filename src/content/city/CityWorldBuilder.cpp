// CityWorldBuilder: world assembly, connections with boundary volumes, water, pickups, markers.
// Index: world · connections · water and restart zones · pickups · volumes · markers · cash.
#include "content/city/CityWorldBuilder.h"
#include <cmath>
#include <map>
#include <string>
#include "content/city/CityNodes.h"
#include "content/city/CityOuterZones.h"
#include "content/city/CityPalette.h"
#include "platform/services/CityPlacement.h"
#include "content/city/CityPlan.h"
#include "content/city/CityPropMeshes.h"
#include "content/city/CityZone.h"
#include "content/city/CityZoneBuilder.h"
#include "platform/core/Node.h"
#include "platform/core/TweenHelpers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/services/TrafficSystem.h"

namespace mc {

namespace {
// Assembles the free-roam world as one node tree, and the cash pickups as a second, separate
// template. buildWorld creates the city, port and airport first, because pickups and volumes look
// those parents up by name and hang their nodes under the zone each position falls in.
// Connections, water, markers and the traffic manager hang from the world itself. Much of the
// result is trigger volumes whose tags, call names and CityPlacement values carry the meaning for
// gameplay code. Ground rectangles are Vec2, with y holding the world's z.
Node* pickup(Node* parent, std::string name, const char* tag, Vec3 pos, Vec3 size,
             std::shared_ptr<Mesh> mesh, const char* material) {
    Node* n = CityNodes::trigger(parent, std::move(name), tag, pos, size);
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = {CityNodes::material(material)};
    r->castShadows = false;
    return n;
}
// Edges count as inside. pickups uses this test to split each list between the world and the
// off-road zone, so a position goes to exactly one of them.
bool inOffroad(const CityParams& p, Vec3 v) {
    return v.x >= p.offroad.min.x && v.x <= p.offroad.max.x && v.z >= p.offroad.min.y &&
           v.z <= p.offroad.max.y;
}
}  // namespace

// ---- world ----
Node* CityWorldBuilder::buildWorld(const CityPlan& plan) {
    const CityParams& p = plan.params();
    Node* world = Node::createTemplate("FreeroamWorld");
    // The zones must come before pickups and volumes, which find cityParent, portParent and
    // airportParent by name.
    CityZoneBuilder::build(world, plan);
    // Port and airport start hidden, while the city starts shown; the boundary volumes on the
    // connections carry the calls to show them. The later steps still add children to these
    // inactive parents.
    CityOuterZones::buildPort(world, p)->setActive(false);
    CityOuterZones::buildAirport(world, p)->setActive(false);
    connections(world, p);
    waterAndRestart(world, p);
    pickups(world, p, false);
    volumes(world, p);
    markers(world, p);
    Node* traffic = CityNodes::child(world, "trafficManager");
    auto* ts = traffic->addComponent<TrafficSystem>();
    ts->roads = plan.lanes();
    ts->settings.maxCars = p.trafficMaxCars;
    ts->settings.spawnMinDistance = p.trafficSpawnMin;
    ts->settings.spawnMaxDistance = p.trafficSpawnMax;
    ts->settings.despawnDistance = p.trafficDespawn;
    ts->settings.seed = p.seed;
    // The cars are named by folder, not linked as nodes, so the templates in that folder must
    // exist separately from this one.
    ts->carTemplatesFolder = citypath::kTrafficCars;
    return world;
}

// ---- connections ----
// Each piece is a deck from zone X to zone Y with four boundary volumes, in order from X:
// "X side" (enter: Disable Y), "towards Y" (enter: Enable Y), "towards X" (enter: Enable X),
// "Y side" (enter: Disable X). Crossing X -> Y shows Y first and hides X once inside Y.
void CityWorldBuilder::connections(Node* world, const CityParams& p) {
    // Runs from a, at the edge of zone x, to b, at the edge of zone y. The names x and y are also
    // the endings of the gate calls, such as EnablePort, so changing one changes the call. dirt
    // picks the road colour and surface and leaves out the centre line.
    struct Piece {
        const char* name;
        Vec3 a, b;
        const char* x;
        const char* y;
        bool dirt;
    };
    // The same sum as the city ground's half size in CityZoneBuilder::build. Change both together,
    // or a gap or overlap opens between the city slab and the decks.
    const float cx = p.cityHalfX() + p.roadWidth * 0.5f + 10,
                cz = p.cityHalfZ() + p.roadWidth * 0.5f + 10;
    const Piece pieces[] = {
        {"portCityConnection", {cx, 0, 0}, {p.port.min.x, 0, 0}, "City", "Port", false},
        {"cityAirportConnection", {0, 0, cz}, {0, 0, p.airport.min.y}, "City", "Airport", false},
        {"cityOffroadConnection", {-cx, 0, 0}, {p.offroad.max.x, 0, 0}, "City", "Offroad", true},
        {"airportOffroadConnection",
         {-500, 0, p.airport.min.y},
         {-500, 0, p.offroad.max.y},
         "Airport",
         "Offroad",
         true},
    };
    for (const Piece& pc : pieces) {
        Node* n = CityNodes::child(world, pc.name);
        auto* z = n->addComponent<CityZone>();
        z->zoneName = "connection";
        // A piece runs along one axis, so the box round a and b has no width by itself; the 10 m
        // margin makes it cover the 16 m wide deck. The port piece, for example, gets z from -10
        // to 10.
        z->boundsMin = {std::min(pc.a.x, pc.b.x) - 10, std::min(pc.a.z, pc.b.z) - 10};
        z->boundsMax = {std::max(pc.a.x, pc.b.x) + 10, std::max(pc.a.z, pc.b.z) + 10};
        // a and b must differ, or there is no direction to normalise.
        Vec3 d = (pc.b - pc.a).normalized();
        // The deck is 4 m longer than the gap, so it overlaps the ground by 2 m at each end. Yaw
        // is 0 along +z and 90 along +x, so the port piece gets 90.
        float len = distance(pc.a, pc.b) + 4, yaw = std::atan2(d.x, d.z) * 57.2957795f;
        Vec3 mid = (pc.a + pc.b) * 0.5f;
        Quat q = Quat::euler(0, yaw, 0);
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder b(*mesh);
        // Centred at -0.6 with a thickness of 1.2, so the top lies at y = 0, level with the city
        // slab.
        b.color(palette::kConcrete).place(mid + Vec3{0, -0.6f, 0}, q).box({16, 1.2f, len});
        // Raised 1 cm so it does not flicker against the concrete; at 12 wide it leaves a 2 m
        // strip on each side.
        b.color(pc.dirt ? palette::kDirt : palette::kAsphalt)
            .place(mid + Vec3{0, 0.01f, 0}, q)
            .plane({12, len});
        b.color(palette::kPole);
        for (int side = -1; side <= 1; side += 2)
            b.place(mid + q * Vec3{side * 7.6f, 0.5f, 0}, q).box({0.4f, 1.0f, len});
        if (!pc.dirt) {
            b.color(palette::kMarkYellow);
            // A 3 m dash every 6 m, with the dash centres kept at least 3 m from the deck's ends.
            // A 104 m deck gets 17, from t = -49 to 47.
            for (float t = -len * 0.5f + 3; t < len * 0.5f - 3; t += 6)
                b.place(mid + q * Vec3{0, 0.02f, t}, q).plane({0.16f, 3});
        }
        b.finish();
        CityNodes::meshNode(n, "Deck", mesh, CityNodes::material(citypath::kVertexLit));
        // This node carries the position and yaw, so its colliders use plain local offsets, while
        // the mesh above has the same transform baked into its vertices.
        Node* deck = CityNodes::child(n, "DeckCollider", mid, yaw);
        CityNodes::boxCollider(
            deck, {0, -0.6f, 0}, {16, 1.2f, len},
            CityNodes::surface(pc.dirt ? citypath::kDirtRoad : citypath::kAsphaltSurface));
        for (int side = -1; side <= 1; side += 2)
            CityNodes::boxCollider(deck, {side * 7.6f, 0.5f, 0}, {0.4f, 1.0f, len});
        // t is measured in metres from the deck's start, which lies 2 m before a. op is both the
        // call made on entering and the end of the node's name.
        struct Gate {
            float t;
            std::string op;
        };
        // On a 104 m deck the gates are at t = 3, 9, 91 and 97. In each pair the hiding gate is
        // the one nearer the deck's end. Coming from the city, a car passes DisablePort and then
        // EnablePort, so the port ends up shown; turning back, it passes them the other way round
        // and the port ends up hidden. Swapping the two would hide the zone ahead.
        const Gate gates[] = {{3, std::string("Disable") + pc.y},
                              {9, std::string("Enable") + pc.y},
                              {len - 13, std::string("Enable") + pc.x},
                              {len - 7, std::string("Disable") + pc.x}};
        Node* bounds = CityNodes::child(n, "ZoneBoundaries");
        for (const Gate& g : gates) {
            // Taking 2 off t turns the deck distance into a distance from a. The volume is 15
            // wide, enough to fill the 14.8 m between the rails, and reaches from y = 0 to 6, so a
            // car on the deck cannot slip past it.
            Node* v =
                CityNodes::interactive(bounds, "ZoneBoundary" + g.op,
                                       pc.a + d * (g.t - 2) + Vec3{0, 3, 0}, {15, 6, 2}, g.op, "");
            // The volume is created unrotated; without this turn its 15 m side would lie along x
            // even on decks that run along x.
            v->transform().setLocalRotation(q);
        }
    }
}

// ---- water and restart zones ----
void CityWorldBuilder::waterAndRestart(Node* world, const CityParams& p) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    Vec2 c = p.water.center(), s = p.water.size();
    b.color(palette::kWater).place({c.x, p.waterLevel, c.y}).plane(s);
    b.finish();
    CityNodes::meshNode(world, "Water", mesh, CityNodes::material(citypath::kWater), false);
    Node* zones = CityNodes::child(world, "RestartZones");
    // The volume spans 1.5 to 3.5 m below the surface, so a car has to sink before it counts, not
    // just touch the water.
    Node* sea = CityNodes::trigger(zones, "RestartZoneSea", "restartZone",
                                   {c.x, p.waterLevel - 2.5f, c.y}, {s.x, 2.0f, s.y});
    sea->addComponent<CityPlacement>()->kind = "restartZone";
    // Restart points on solid ground near every shore, facing along a road.
    const Vec3 points[] = {
        {p.cityHalfX() - 3, 0, 0},       {-p.cityHalfX() + 3, 0, 0},
        {0, 0, p.cityHalfZ() - 3},       {0, 0, -p.cityHalfZ() + 3},
        {p.port.min.x + 40, 0, 100},     {p.port.min.x + 40, 0, -100},
        {-50, 0, p.airport.min.y + 110}, {-500, 0, p.airport.min.y + 60},
        {p.offroad.max.x - 20, 2, 0},    {p.offroad.center().x, 2, p.offroad.center().y}};
    int i = 0;
    for (Vec3 pt : points) {
        std::string n = std::to_string(i++);
        // The points are world positions, but their parent sits at the sea's centre below the
        // water, so its position is taken off to keep them where listed.
        CityNodes::child(sea, "RestartPoint_" + n, pt - sea->transform().localPosition(), 0);
    }
}

// ---- pickups ----
void CityWorldBuilder::pickups(Node* parent, const CityParams& p, bool offroad) {
    // In the world, each pickup goes under the zone it stands in, so it shows and hides with it.
    std::map<Node*, Node*> groups;
    // Airport is tested before port, so a spot beyond both limits goes to the airport. For the
    // off-road call the parent itself is the zone, as it is if the named zone is not found.
    auto groupAt = [&](Vec3 v) {
        Node* zone = parent;
        if (!offroad) {
            const char* name = v.z >= p.airport.min.y
                                   ? "airportParent"
                                   : (v.x >= p.port.min.x ? "portParent" : "cityParent");
            if (Node* z = parent->find(name)) zone = z;
        }
        // A new map entry starts as null, so the Pickups node is made on the first pickup of a
        // zone, and zones without pickups get none.
        Node*& g = groups[zone];
        if (!g) g = CityNodes::child(zone, "Pickups");
        return g;
    };
    for (const CityPlaced& d : p.diamonds) {
        // Keeps the diamond only if its side matches the requested one; each loop below filters
        // its list the same way.
        if (inOffroad(p, d.position) != offroad) continue;
        Node* n =
            pickup(groupAt(d.position), "Diamond_" + d.id, "diamond", d.position + Vec3{0, 0.6f, 0},
                   {1.6f, 2.0f, 1.6f}, CityPropMeshes::diamond(), citypath::kPickup);
        auto* info = n->addComponent<CityPlacement>();
        info->kind = "diamond";
        info->id = d.id;
        info->values["diamondID"] = d.id;
    }
    for (const CityPlaced& it : p.items) {
        if (inOffroad(p, it.position) != offroad) continue;
        Node* n = pickup(groupAt(it.position), "Item_" + it.kind + "_" + it.id, "item",
                         it.position + Vec3{0, 0.6f, 0}, {1.6f, 2, 1.6f},
                         CityPropMeshes::mapScroll(), citypath::kPickup);
        auto* info = n->addComponent<CityPlacement>();
        info->kind = "item";
        info->id = it.id;
        info->values["itemType"] = it.kind;
        info->values["itemID"] = it.id;
    }
    // Counts the explosives kept, not their place in the list, so the numbers are without gaps but
    // start again at 0 in the off-road call. Big and small ones share the count.
    int k = 0;
    for (const CityPlaced& e : p.explosives) {
        if (inOffroad(p, e.position) != offroad) continue;
        // Any kind other than bigTnt becomes a small charge.
        bool big = e.kind == "bigTnt";
        Node* n =
            pickup(groupAt(e.position), std::string(big ? "BigTnt_" : "Tnt_") + std::to_string(k++),
                   big ? "bigTnt" : "tnt", e.position + Vec3{0, 0.6f, 0}, {1.0f, 1.2f, 1.0f},
                   CityPropMeshes::barrel(), citypath::kVertexLit);
        if (big) n->transform().setLocalScale({1.6f, 1.6f, 1.6f});
    }
    k = 0;
    for (const CityPlaced& s : p.speedBoosts) {
        if (inOffroad(p, s.position) != offroad) continue;
        Node* n = pickup(groupAt(s.position), "SpeedBoost_" + std::to_string(k++), "speedBoost",
                         s.position + Vec3{0, 1.0f, 0}, {4, 2, 8}, CityPropMeshes::boostPad(),
                         citypath::kPickup);
        // pickup takes no yaw, so the turn is applied afterwards.
        n->transform().setLocalRotation(Quat::euler(0, s.yaw, 0));
        n->getComponent<MeshRenderer>()->mesh = CityPropMeshes::boostPad();
    }
    // Ramps for jumps: a wedge mesh with a tilted box collider along its slope.
    k = 0;
    for (const CityPlaced& r : p.ramps) {
        if (inOffroad(p, r.position) != offroad) continue;
        Node* n =
            CityNodes::child(groupAt(r.position), "Ramp_" + std::to_string(k++), r.position, r.yaw);
        // Each ramp gets its own mesh because its size comes from the plan. x is the width, y the
        // height and z the length.
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder b(*mesh);
        Vec3 s = r.size;
        b.color(palette::kConcrete)
            .place({}, Quat::euler(0, 90, 0))
            .extrude({{-s.z * 0.5f, 0}, {s.z * 0.5f, s.y}, {s.z * 0.5f, 0}}, s.x);
        b.color(palette::kMarkYellow)
            .place({s.x * 0.5f - 0.3f, 0, 0}, Quat::euler(0, 90, 0))
            .extrude({{-s.z * 0.5f, 0.02f}, {s.z * 0.5f, s.y + 0.02f}, {s.z * 0.5f, s.y - 0.3f}},
                     0.6f);
        b.finish();
        CityNodes::meshNode(n, "RampMesh", mesh, CityNodes::material(citypath::kVertexLit));
        // For a ramp 3 high and 4 long, the slope is about 36.9 degrees and the slab's length 5.
        float slope = std::atan2(s.y, s.z), hyp = std::sqrt(s.y * s.y + s.z * s.z);
        // The slab is 0.5 thick, so its centre drops by 0.25 times the cosine to bring the middle
        // of its top face to half the ramp's height: 1.3 instead of 1.5 in the 3 by 4 case.
        Node* col = CityNodes::child(n, "RampSlope", {0, s.y * 0.5f - 0.25f * std::cos(slope), 0});
        // A negative pitch lifts the +z end, the end where the upright box below stands.
        col->transform().setLocalRotation(Quat::euler(-slope * 57.2957795f, 0, 0));
        CityNodes::boxCollider(col, {}, {s.x, 0.5f, hyp});
        // Fills the high end to its full height, 0.6 deep; without it a car could drive in under
        // the thin slab.
        CityNodes::boxCollider(n, {0, s.y * 0.5f, s.z * 0.5f - 0.3f}, {s.x, s.y, 0.6f});
    }
}

// ---- volumes: no-gravity, cash bonus, shop entrances, detail areas ----
void CityWorldBuilder::volumes(Node* world, const CityParams& p) {
    Node* city = world->find("cityParent");
    Node* air = world->find("airportParent");
    Node* port = world->find("portParent");
    // Uses the same tests in the same order as groupAt in pickups; keep the two alike so that
    // volumes and pickups at one spot share a zone. Whatever is neither airport nor port falls to
    // the city.
    auto zoneOf = [&](Vec3 v) {
        return v.z >= p.airport.min.y ? air : (v.x >= p.port.min.x ? port : city);
    };
    int i = 0;
    for (const CityPlaced& g : p.noGravityZones)
        CityNodes::interactive(zoneOf(g.position), "NoGravityZone_" + std::to_string(i++),
                               g.position, g.size, "EnterNoGravityZone", "ExitNoGravityZone");
    for (const CityPlaced& a : p.cashBonusAreas)
        CityNodes::interactive(zoneOf(a.position), "CashBonusArea_" + a.id, a.position, a.size,
                               "CashBonusAreaEnter", "CashBonusAreaExit");
    // The crates outside the city (the port's stacks) stand in their zone.
    for (size_t c = 0; c < p.crates.size(); ++c) {
        const Vec3 at = p.crates[c].position;
        // Crates in the city are made by CityZoneBuilder::looseProps, so they are skipped here.
        // Both places number a crate by its index in p.crates, which keeps the names distinct.
        if (Node* z = zoneOf(at); z && z != city) CityZoneBuilder::crate(z, at, int(c));
    }
    for (const CityPlaced& s : p.shopEntrances) {
        // An entrance's position is on the floor, so the box is raised by half its height; the
        // no-gravity and cash volumes above use their position as the centre.
        Node* v = CityNodes::trigger(zoneOf(s.position), s.id, "ShopTrigger",
                                     s.position + Vec3{0, s.size.y * 0.5f, 0}, s.size);
        v->addComponent<CityPlacement>()->kind = "ShopTrigger";
    }
    // Detail areas: the park and plaza blocks; the first child holds the detail shown inside.
    Node* areas = CityNodes::child(world, "detailAreasParent");
    i = 0;
    // specialBlockIndex and specialBlockKind are parallel lists, so they must have the same length
    // and order.
    for (size_t b = 0; b < p.specialBlockIndex.size(); ++b) {
        const std::string& kind = p.specialBlockKind[b];
        if (kind != "park" && kind != "plaza") continue;
        // Turns a grid index into the block's centre: with a half width of 300 and a pitch of 100,
        // index 2 gives -300 + 250 = -50.
        float x = -p.cityHalfX() + (p.specialBlockIndex[b].first + 0.5f) * p.blockPitch;
        float z = -p.cityHalfZ() + (p.specialBlockIndex[b].second + 0.5f) * p.blockPitch;
        // Reaches 20 m past the block's pitch on each side, so it is entered before the block
        // itself. Its centre is at y = 5, so ground level is -5 for the children below.
        Node* area = CityNodes::trigger(areas, "DetailArea_" + std::to_string(i++), "detailArea",
                                        {x, 5, z}, {p.blockPitch + 40, 12, p.blockPitch + 40});
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder b2(*mesh);
        for (int k = 0; k < 6; ++k) {
            // 1.047 radians is about 60 degrees, so the six benches form an even ring of radius
            // 14. Local -4.85 is world 0.15, the top of the block's slab.
            float a = k * 1.047f;
            CityPropMeshes::bench(b2, {std::cos(a) * 14, -4.85f, std::sin(a) * 14}, a * 57.3f + 90);
        }
        // The basin rises from 0.15 to 0.85 in world height, and the water disc starts right at
        // its rim.
        b2.color(palette::kConcrete).place({0, -4.5f, 0}).cylinder(4, 0.7f, 16);
        b2.color(palette::kWater).place({0, -4.1f, 0}).cylinder(3.6f, 0.1f, 16);
        b2.finish();
        CityNodes::meshNode(area, "Detail", mesh, CityNodes::material(citypath::kVertexLit));
    }
}

// ---- markers: car start, cinematic cameras, events parent, sun ----
void CityWorldBuilder::markers(Node* world, const CityParams& p) {
    Node* start =
        CityNodes::child(world, "carStartPositionMain", p.carStart.position, p.carStart.yaw);
    // Placed at the car start but without its yaw, so the camera positions are offsets from the
    // start along the world's axes.
    Node* cams = CityNodes::child(world, "cinematicCameraPositionsParent", p.carStart.position);
    int i = 0;
    for (Vec3 c : p.cinematicCameras) {
        Node* n = CityNodes::child(cams, "CinematicCameraPosition_" + std::to_string(i++), c);
        // Aims at a point 1 m above the start. Both positions are world positions, so the node has
        // to be under its parent before this is worked out.
        n->transform().setRotation(Quat::lookRotation(
            (start->transform().position() + Vec3{0, 1, 0}) - n->transform().position()));
        // Each view slowly closes in on the start point while it is the cinematic camera.
        TweenSetup dolly;
        dolly.from = {c.x, c.y, c.z, 0};
        // Moves a quarter of the way in on x and z and 0.5 up: an offset of (12, 4, -8) ends at
        // (9, 4.5, -6).
        dolly.to = {c.x * 0.75f, c.y + 0.5f, c.z * 0.75f, 0};
        dolly.duration = 6;
        dolly.ease = Ease::InOutQuad;
        // Starts switched off, so the move waits until the tween is enabled.
        dolly.enabled = false;
        addTween<TweenPosition>(n, dolly);
    }
    cams->setActive(false);
    CityNodes::child(world, "eventsParent");
    Node* sun = CityNodes::child(world, "directionalLight", {0, 200, 0});
    // For a directional light the rotation decides the lighting: it shines down at 48 degrees, and
    // the height of 200 does not change that.
    sun->transform().setLocalRotation(Quat::euler(48, -35, 0));
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->color = Color(1.0f, 0.96f, 0.88f);
    light->intensity = 1.1f;
    light->shadows = true;
    // Local -z points back against the light's direction, so the flare hangs 900 m away on the
    // side the light comes from.
    Node* flare = CityNodes::child(sun, "directinalLightLensFlare", {0, 0, -900});
    flare->addComponent<LensFlare>()->brightness = 0.5f;
}

// ---- cash ----
Node* CityWorldBuilder::buildCash(const CityPlan& plan) {
    Node* root = Node::createTemplate("0");
    int i = 0;
    for (Vec3 c : plan.cashSpots()) {
        std::string n = std::to_string(i++);
        // Pads the number to three digits, so 7 becomes Cash_007 and 1234 stays as it is. The size
        // test comes first because 3 minus a longer size would wrap round to a huge unsigned
        // count.
        Node* cash =
            pickup(root, "Cash_" + std::string(n.size() < 3 ? 3 - n.size() : 0, '0') + n, "cash", c,
                   {2.8f, 2.4f, 2.8f}, CityPropMeshes::coin(), citypath::kPickup);
        (void)cash;
    }
    return root;
}

}  // namespace mc
