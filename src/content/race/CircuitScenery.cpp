// CircuitScenery: pits, grandstand, tyre stacks, boards and trees. Index: pits · grandstand ·
// corners · trees.
#include "content/race/CircuitScenery.h"
#include <cmath>
#include <memory>
#include "content/city/CityNodes.h"
#include "content/race/CircuitParams.h"
#include "content/race/CircuitRoute.h"
#include "content/race/RaceMaterials.h"
#include "content/race/RacePalette.h"
#include "platform/core/Node.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace rp = racepalette;

namespace {

// A small deterministic sequence for scenery placement (same circuit, same scenery).
struct Scatter {
    // The seed must not be zero, because the shifts and xors would then return zero for ever.
    uint32_t s = 0x9E3779B9u;
    float next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        // The low 24 bits over 2^24 give a value from 0 up to but not including 1, and a float
        // holds it exactly.
        return (s & 0xFFFFFF) / float(0x1000000);
    }
};

const Color kTeamColours[] = {{0.85f, 0.12f, 0.10f, 1}, {0.12f, 0.35f, 0.85f, 1},
                              {0.95f, 0.75f, 0.10f, 1}, {0.10f, 0.60f, 0.30f, 1},
                              {0.95f, 0.45f, 0.10f, 1}, {0.55f, 0.20f, 0.70f, 1}};

// ---- pits ----
void pits(MeshBuilder& b, const CircuitRoute& route, const CircuitParams& p) {
    // Paving and building stop 30 m short of each end of the pit wall: the default -150 to 230
    // leaves -120 to 200, or 320 m.
    const float from = p.pitWallFrom + 30, to = p.pitWallTo - 30;
    const float step = 4.0f;
    for (float d = from; d < to; d += step) {
        Vec3 pos, dir;
        const CircuitSample& s = route.at(d);
        // The 11 m wide slab is centred 6 m past the barrier line, so it runs from 0.5 to 11.5 m
        // behind it.
        route.pose(d + step * 0.5f, s.barrierRight + 6.0f, pos, dir);
        const Quat q = Quat::lookRotation(dir);
        b.color(rp::kAsphaltLight).place(pos + Vec3{0, 0.02f, 0}, q);
        b.plane({11.0f, step + 0.05f});
    }
    // The pit building: garages with coloured doors, offices above, a roof overhang.
    const float length = to - from;
    Vec3 pos, dir;
    // The building is one straight block turned to the route's heading at its middle, so it does
    // not follow a bend. At 12 m wide and 17 m out, its front face is 11 m behind the barrier
    // line, and local -x points to the track.
    route.pose((from + to) * 0.5f, route.at((from + to) * 0.5f).barrierRight + 17.0f, pos, dir);
    const Quat q = Quat::lookRotation(dir);
    b.color(rp::kRoof).place(pos + Vec3{0, 4.5f, 0}, q);
    b.box({12, 9, length});
    b.color(rp::kBarrierBlue).place(pos + q * Vec3{-6.1f, 7.2f, 0}, q);
    b.box({0.3f, 2.6f, length});
    b.color(rp::kConcrete).place(pos + q * Vec3{-7.0f, 9.2f, 0}, q);
    b.box({3.0f, 0.4f, length + 4});
    // The garages share the length evenly: 320 m gives 35 of about 9.14 m. Below 9 m the count is
    // 0 and the loop, with its division, never runs.
    const int garages = static_cast<int>(length / 9.0f);
    for (int g = 0; g < garages; ++g) {
        const float z = -length * 0.5f + (g + 0.5f) * (length / garages);
        b.color(kTeamColours[g % 6]).place(pos + q * Vec3{-6.05f, 2.2f, z}, q);
        b.box({0.2f, 4.0f, length / garages - 1.6f});
    }
    // The control tower at the line.
    route.pose(0, route.at(0).barrierRight + 17.0f, pos, dir);
    // The position is taken at the line, but q is still the building's heading, so the tower
    // stands square to the pit building.
    b.color(rp::kRoof).place(pos + Vec3{0, 10, 0}, q);
    b.box({10, 20, 10});
    b.color(Color(0.12f, 0.16f, 0.22f, 1)).place(pos + Vec3{0, 17.5f, 0}, q);
    b.box({10.4f, 3.0f, 10.4f});
}

// ---- grandstand ----
void grandstand(MeshBuilder& b, const CircuitRoute& route) {
    Scatter rnd;
    const float from = -40, to = 160, step = 2.0f;
    const Color crowd[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.3f, 0.9f, 1}, {0.95f, 0.9f, 0.3f, 1},
                           {0.95f, 0.95f, 0.95f, 1}, {0.2f, 0.2f, 0.25f, 1}, {0.9f, 0.55f, 0.2f, 1}};
    for (float d = from; d < to; d += step) {
        const CircuitSample& s = route.at(d);
        for (int tier = 0; tier < 8; ++tier) {
            Vec3 pos, dir;
            // Negative offsets lie to the left. Each tier steps back 1.6 m, so the eight tiers
            // reach from 5.2 to 18 m behind the barrier line.
            route.pose(d + step * 0.5f, -(s.barrierLeft + 6.0f + tier * 1.6f), pos, dir);
            const Quat q = Quat::lookRotation(dir);
            // Centre and height grow together so that each step is solid from the ground: tier 7
            // is centred at 6.8 m, is 13.6 m high and has its base at 0.
            b.color(rp::kConcrete).place(pos + Vec3{0, 0.5f + tier * 0.9f, 0}, q);
            b.box({1.6f, 1.0f + tier * 1.8f, step + 0.02f});
            // Spectators rest on the step's top: for tier 0 the block is centred at 1.3 m, is 0.6
            // m high and starts at 1.0 m. The 0.3 m shift moves them towards the track.
            b.color(crowd[static_cast<int>(rnd.next() * 6) % 6])
                .place(pos + Vec3{0, 1.3f + tier * 1.8f, 0.0f} + q * Vec3{0.3f, 0, 0}, q);
            b.box({0.6f, 0.6f, step * 0.8f});
        }
    }
    // The roof on its pillars.
    for (float d = from; d <= to; d += 20) {
        const CircuitSample& s = route.at(d);
        Vec3 pos, dir;
        route.pose(d, -(s.barrierLeft + 20.0f), pos, dir);
        b.color(rp::kFence).place(pos + Vec3{0, 9.5f, 0}, Quat::lookRotation(dir));
        b.box({0.6f, 19, 0.6f});
    }
    for (float d = from; d < to; d += step) {
        const CircuitSample& s = route.at(d);
        Vec3 pos, dir;
        // The roof spans 4.5 to 20.5 m behind the barrier line, covering tiers and pillars. Its
        // underside at 18.95 m sinks 5 cm into the 19 m pillars, leaving no gap.
        route.pose(d + step * 0.5f, -(s.barrierLeft + 12.5f), pos, dir);
        b.color(rp::kRoof).place(pos + Vec3{0, 19.2f, 0}, Quat::lookRotation(dir));
        b.box({16, 0.5f, step + 0.05f});
    }
}

// ---- corners: tyre stacks and boards ----
void corners(MeshBuilder& b, const CircuitRoute& route) {
    const auto& s = route.samples();
    int board = 0;
    // The spacing counts samples, not metres: six are about 12 m at a 2 m step, so a different
    // route step changes how dense the stacks and boards are.
    for (size_t i = 0; i < s.size(); i += 6) {
        const CircuitSample& c = s[i];
        if (route.inCorner(c)) {
            // Tyres against the outside barrier, in stacks of three.
            const float off = c.curvature > 0 ? -(c.barrierLeft - 0.9f) : c.barrierRight - 0.9f;
            const Vec3 base = c.position + c.right * off;
            for (int t = 0; t < 3; ++t) {
                b.color(t == 1 ? rp::kLine : rp::kTyre).place(base + Vec3{0, 0.2f + t * 0.36f, 0});
                b.cylinder(0.45f, 0.34f, 10);
            }
        } else if ((i / 6) % 4 == 0) {
            // Boards behind the barrier on the straights, alternating sides.
            const bool right = (board++ % 2) == 0;
            const float off = right ? c.barrierRight + 2.5f : -(c.barrierLeft + 2.5f);
            const Quat q = Quat::lookRotation(c.direction);
            // The counter has already moved on, so the first board takes colour 1. It advances
            // only when a board is placed, so corners do not upset the alternation of sides.
            b.color(kTeamColours[board % 6]).place(c.position + c.right * off + Vec3{0, 1.6f, 0}, q);
            b.box({0.3f, 2.0f, 9.0f});
            b.color(rp::kLine).place(c.position + c.right * off + Vec3{0, 1.6f, 0}, q);
            // The stripe is 4 cm thicker than the board, so it stands 2 cm proud of both faces
            // instead of sharing their plane.
            b.box({0.34f, 0.5f, 7.0f});
        }
    }
}

// ---- trees ----
void trees(MeshBuilder& b, const CircuitRoute& route) {
    // A separate generator with the same starting seed keeps the trees independent of how many
    // numbers the grandstand draws.
    Scatter rnd;
    // The bounds start inside out so that the first sample sets all four, which requires at least
    // one sample.
    Vec3 lo{1e9f, 0, 1e9f}, hi{-1e9f, 0, -1e9f};
    for (const CircuitSample& s : route.samples()) {
        lo.x = std::min(lo.x, s.position.x);
        lo.z = std::min(lo.z, s.position.z);
        hi.x = std::max(hi.x, s.position.x);
        hi.z = std::max(hi.z, s.position.z);
    }
    const float margin = 160;
    int placed = 0;
    // The cap on tries ends the loop even when the clearance test rejects nearly every point.
    for (int tries = 0; tries < 4000 && placed < 260; ++tries) {
        const Vec3 p{lo.x - margin + rnd.next() * (hi.x - lo.x + 2 * margin), 0,
                     lo.z - margin + rnd.next() * (hi.z - lo.z + 2 * margin)};
        // With the default widths, the pit building on a straight ends about 40 m from the centre
        // line, so 48 m keeps trunks clear of it. Rejected points still use up two draws, so
        // changing this limit rearranges the trees that follow.
        if (route.distanceToCentre(p) < 48) continue;
        ++placed;
        const float h = 5 + rnd.next() * 6;
        b.color(rp::kTrunk).place(p + Vec3{0, h * 0.2f, 0});
        b.cylinder(0.3f, h * 0.4f, 6);
        b.color(rnd.next() < 0.5f ? rp::kLeaves : rp::kLeavesLight).place(p + Vec3{0, h * 0.62f, 0});
        b.cone(h * 0.32f, 0.0f, h * 0.75f, 8);
    }
}

}  // namespace

// Gathers pits, grandstand and corner dressing into one mesh and the trees into another, each hung
// under the root as a single node. Sideways positions start from the barrier offsets in the route,
// so the scenery moves with the run-off widths. The early return protects the helpers, which rely
// on real samples.
void CircuitScenery::build(Node* root, const CircuitRoute& route, const CircuitParams& params) {
    if (route.samples().empty()) return;
    auto buildings = std::make_shared<Mesh>();
    MeshBuilder b(*buildings);
    pits(b, route, params);
    grandstand(b, route);
    corners(b, route);
    b.resetPlacement();
    b.finish();
    CityNodes::meshNode(root, "Grandstands", buildings, RaceMaterials::vertexLit());
    auto green = std::make_shared<Mesh>();
    MeshBuilder t(*green);
    trees(t, route);
    t.resetPlacement();
    t.finish();
    CityNodes::meshNode(root, "Trees", green, RaceMaterials::vertexLit());
}

}  // namespace mc
