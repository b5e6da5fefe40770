// CityPlan: street grid, traffic lanes with turn paths, blocks, buildings, lamps and cash spots.
// Index: set-up · streets · lanes · blocks and buildings · street side (lamps, furniture, cash).
#include "content/city/CityPlan.h"
#include <algorithm>
#include <cmath>
#include "platform/services/TrafficLaneGraph.h"

namespace mc {

namespace {
// Computes the whole city layout in the constructor, as plain lists that are read-only afterwards.
// Streets come first because they create the junctions that lanes are built from; blocks and their
// buildings follow, and the street side comes last because it walks both streets and blocks.
// Buildings, furniture, cash and trees draw from one random generator in a fixed order, so equal
// parameters give an equal city. Adding, removing or reordering a draw changes everything placed
// after it.
Vec3 rightOf(Vec3 d) { return {d.z, 0, -d.x}; }
// Degrees measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float yawOf(Vec3 d) { return std::atan2(d.x, d.z) * 57.2957795f; }
}  // namespace

// ---- set-up ----
CityPlan::CityPlan(const CityParams& params)
    : params_(params), lanes_(std::make_shared<TrafficLaneGraph>()), rng_(params.seed) {
    // Rounds up, so a leftover row of blocks still gets a chunk: 9 blocks in chunks of 2 give (9 +
    // 1) / 2 = 5. The counts must be set before the layout steps, because chunkAt clamps to them.
    chunksX_ = (params_.blocksX + params_.chunkBlocks - 1) / params_.chunkBlocks;
    chunksZ_ = (params_.blocksZ + params_.chunkBlocks - 1) / params_.chunkBlocks;
    layStreets();
    layLanes();
    layBlocks();
    layStreetside();
}

// The grid is centred on the origin: with 8 blocks of 90 m, ix runs from x = -360 at 0 to 360 at
// 8.
Vec3 CityPlan::junctionAt(int ix, int iz) const {
    return {-params_.cityHalfX() + ix * params_.blockPitch, 0,
            -params_.cityHalfZ() + iz * params_.blockPitch};
}

// Points outside the grid, or exactly on its far edge, fall into the nearest border chunk. With
// spans of 180 m, x = 360 gives 720 / 180 = 4, which is clamped to 3.
int CityPlan::chunkAt(Vec3 p) const {
    float span = params_.blockPitch * params_.chunkBlocks;
    int cx = std::clamp(static_cast<int>(std::floor((p.x + params_.cityHalfX()) / span)), 0,
                        chunksX_ - 1);
    int cz = std::clamp(static_cast<int>(std::floor((p.z + params_.cityHalfZ()) / span)), 0,
                        chunksZ_ - 1);
    return cz * chunksX_ + cx;
}

// ---- streets ----
void CityPlan::layStreets() {
    // The loop order, x inside z, has to match junctionIndex, which later turns grid positions
    // into places in this list.
    for (int iz = 0; iz <= params_.blocksZ; ++iz)
        for (int ix = 0; ix <= params_.blocksX; ++ix) junctions_.push_back(junctionAt(ix, iz));
    auto add = [&](int a, int b) {
        CityStreet s{a, b, junctions_[static_cast<size_t>(a)], junctions_[static_cast<size_t>(b)],
                     0};
        s.chunk = chunkAt((s.a + s.b) * 0.5f);
        streets_.push_back(s);
    };
    for (int iz = 0; iz <= params_.blocksZ; ++iz)
        for (int ix = 0; ix <= params_.blocksX; ++ix) {
            // A junction adds just its streets towards +x and +z, so no street is created twice:
            // 144 for an 8 by 8 grid.
            if (ix < params_.blocksX) add(junctionIndex(ix, iz), junctionIndex(ix + 1, iz));
            if (iz < params_.blocksZ) add(junctionIndex(ix, iz), junctionIndex(ix, iz + 1));
        }
}

// ---- lanes ----
// Each street gets one lane per direction on the right-hand side, ending at a stop line short
// of the junction; every junction links each incoming lane to the outgoing lanes of the other
// streets with a curved turn path (a quadratic curve through the crossing of the two lanes).
void CityPlan::layLanes() {
    // Lanes stop 1.5 m before the crossing road's edge: with a 12 m road, 7.5 m from the junction
    // centre.
    const float back = params_.roadWidth * 0.5f + 1.5f;
    const float off = params_.laneOffset;
    const float y = 0.05f;
    for (size_t j = 0; j < junctions_.size(); ++j)
        lanes_->addJunction(junctions_[j], params_.roadWidth * 0.5f + 1.5f);
    std::vector<std::vector<int>> incoming(junctions_.size()), outgoing(junctions_.size());
    // Indexed by lane id, which works because the street lanes are added first, before any turn
    // lane.
    std::vector<int> streetOf;
    for (size_t si = 0; si < streets_.size(); ++si) {
        const CityStreet& s = streets_[si];
        for (int dir = 0; dir < 2; ++dir) {
            // The second pass swaps the ends, which flips the direction and so moves the
            // right-hand offset to the other side of the road.
            int from = dir ? s.to : s.from, to = dir ? s.from : s.to;
            Vec3 a = junctions_[static_cast<size_t>(from)], b = junctions_[static_cast<size_t>(to)];
            Vec3 d = (b - a).normalized(), r = rightOf(d) * off;
            Vec3 p0 = a + d * back + r, p1 = b - d * back + r;
            p0.y = p1.y = y;
            int lane = lanes_->addLane({p0, p1}, from, to, params_.speedLimit);
            outgoing[static_cast<size_t>(from)].push_back(lane);
            incoming[static_cast<size_t>(to)].push_back(lane);
            streetOf.push_back(static_cast<int>(si));
        }
    }
    for (size_t j = 0; j < junctions_.size(); ++j) {
        for (int in : incoming[j]) {
            // Copies: adding turn lanes below grows the lane list and moves its elements.
            const Vec3 inStart = lanes_->lane(in).points.front(),
                       inEnd = lanes_->lane(in).points.back();
            for (int out : outgoing[j]) {
                bool uTurn =
                    streetOf[static_cast<size_t>(in)] == streetOf[static_cast<size_t>(out)];
                // Turning back is allowed only where the junction has no other way out.
                if (uTurn && outgoing[j].size() > 1) continue;
                const Vec3 outStart = lanes_->lane(out).points.front(),
                           outEnd = lanes_->lane(out).points.back();
                Vec3 p0 = inEnd, p2 = outStart;
                Vec3 din = (inEnd - inStart).normalized();
                Vec3 dout = (outEnd - outStart).normalized();
                // Nearly parallel lanes use the midpoint. Otherwise the control point is where the
                // two lane lines cross: arriving along +x at (-7.5, -3) and leaving along +z from
                // (3, 7.5), the projection is 10.5 and gives (3, -3), as x and z.
                Vec3 ctrl = std::abs(dot(din, dout)) > 0.9f ? (p0 + p2) * 0.5f
                                                            : p0 + din * dot(p2 - p0, din);
                std::vector<Vec3> pts;
                // Nine points, with t exactly 0 and 1 at the ends, so the curve meets both lanes
                // without a gap.
                for (int k = 0; k <= 8; ++k) {
                    float t = k / 8.0f, u = 1 - t;
                    pts.push_back(p0 * (u * u) + ctrl * (2 * u * t) + p2 * (t * t));
                }
                float limit = std::abs(dot(din, dout)) > 0.9f ? params_.speedLimit
                                                              : params_.speedLimit * 0.55f;
                // A turn lane starts and ends at the same junction, and the connections below make
                // it the link between the incoming and outgoing lane.
                int turn = lanes_->addLane(std::move(pts), static_cast<int>(j), static_cast<int>(j),
                                           limit, static_cast<int>(j));
                lanes_->connect(in, turn);
                lanes_->connect(turn, out);
            }
        }
    }
}

// ---- blocks and buildings ----
void CityPlan::layBlocks() {
    const float inset = params_.roadWidth * 0.5f;
    for (int bz = 0; bz < params_.blocksZ; ++bz)
        for (int bx = 0; bx < params_.blocksX; ++bx) {
            Vec3 a = junctionAt(bx, bz), b = junctionAt(bx + 1, bz + 1);
            CityBlock blk;
            blk.bx = bx;
            blk.bz = bz;
            blk.min = {a.x + inset, a.z + inset};
            blk.max = {b.x - inset, b.z - inset};
            blk.kind = params_.blockKind(bx, bz);
            // Vec2 holds x and z, so its y goes into the z component here.
            blk.chunk =
                chunkAt({(blk.min.x + blk.max.x) * 0.5f, 0, (blk.min.y + blk.max.y) * 0.5f});
            blocks_.push_back(blk);
            if (blk.kind == "buildings" || blk.kind == "garage") layBuildings(blk);
        }
}

void CityPlan::layBuildings(const CityBlock& b) {
    const float sw = params_.sidewalk;
    Vec2 lo{b.min.x + sw, b.min.y + sw}, hi{b.max.x - sw, b.max.y - sw};
    // Two or three lots per axis, drawn separately for x and z.
    int nx = 2 + rng_.below(2), nz = 2 + rng_.below(2);
    float cx = (lo.x + hi.x) * 0.5f, cz = (lo.y + hi.y) * 0.5f;
    float maxR = std::max(params_.cityHalfX(), params_.cityHalfZ());
    // Distance from the city centre relative to the larger half extent: a block centred on (45,
    // 45) with an extent of 360 gives 0.18 and gets downtown heights.
    float r = std::sqrt(cx * cx + cz * cz) / maxR;  // 0 downtown .. ~1.4 at the corners
    Vec2 hr = r < 0.35f ? params_.downtownHeight
                        : (r < 0.75f ? params_.midHeight : params_.outskirtHeight);
    float lw = (hi.x - lo.x) / nx, ld = (hi.y - lo.y) / nz;
    for (int iz = 0; iz < nz; ++iz)
        for (int ix = 0; ix < nx; ++ix) {
            // The garage block keeps its street-side corner free for the garage hall.
            if (b.kind == "garage" && ix == nx - 1 && iz == nz / 2) continue;
            // True just for the middle lot of a 3 by 3 split; with two lots on either axis there
            // is no inner one.
            bool inner = ix > 0 && ix < nx - 1 && iz > 0 && iz < nz - 1;
            if (inner && rng_.chance(0.5f)) continue;  // courtyard
            float setX = rng_.range(0.5f, 3.0f), setZ = rng_.range(0.5f, 3.0f);
            CityBuilding bd;
            float w = lw - 2 * setX, d = ld - 2 * setZ;
            // Rounds to whole steps of 3.2 m and adds 1 m: a draw of 20 becomes 6 steps, or 20.2
            // m.
            float h = std::round(rng_.range(hr.x, hr.y) / 3.2f) * 3.2f + 1.0f;
            bd.base = {lo.x + lw * (ix + 0.5f), 0.15f, lo.y + ld * (iz + 0.5f)};
            // The lower limits keep narrow lots and low height ranges from giving slivers; 4.2 is
            // a single step plus the extra metre.
            bd.size = {std::max(6.0f, w), std::max(4.2f, h), std::max(6.0f, d)};
            // Styles 0 to 7 only, as 8 is kept for the garage hall below.
            bd.style = rng_.below(8);
            // Below 14 m the roof is pitched or flat. Above 40 m about half become stepped towers,
            // and the rest are flat with or without a plant box.
            bd.roof = h < 14 ? (rng_.chance(0.5f) ? 2 : 0)
                             : (h > 40 && rng_.chance(0.5f) ? 3 : rng_.below(2));
            bd.chunk = b.chunk;
            buildings_.push_back(bd);
        }
    if (b.kind == "garage") {
        CityBuilding hall;
        // Must name the same lot that the loop left free: column nx - 1 and row nz / 2, with
        // integer division, so row 1 for both two and three rows.
        hall.base = {lo.x + lw * (nx - 0.5f), 0.15f, lo.y + ld * (nz / 2 + 0.5f)};
        hall.size = {lw - 6, 7.5f, ld - 4};
        hall.style = 8;  // the garage facade (roller doors)
        hall.roof = 0;
        hall.chunk = b.chunk;
        buildings_.push_back(hall);
    }
}

// ---- street side: lamps, furniture, cash ----
void CityPlan::addProp(Vec3 p, float yaw, const char* kind) {
    props_.push_back({p, yaw, kind, chunkAt(p)});
}

void CityPlan::layStreetside() {
    const float half = params_.roadWidth * 0.5f;
    for (const CityStreet& s : streets_) {
        Vec3 d = (s.b - s.a).normalized(), r = rightOf(d);
        // Leaves 2 m beyond the junction area at both ends: a 90 m street with a 12 m road has 74
        // m to fill.
        float len = distance(s.a, s.b) - params_.roadWidth - 4;
        // At least one interval, which also avoids dividing by zero below. 74 m at a spacing of 30
        // gives two intervals, so lamps stand at 8, 45 and 82 m on both sides.
        int n = std::max(1, static_cast<int>(len / params_.lampSpacing));
        for (int i = 0; i <= n; ++i) {
            float t = half + 2 + len * i / n;
            for (int side = -1; side <= 1; side += 2) {
                Vec3 p = s.a + d * t + r * ((half + 0.7f) * side);
                p.y = 0.15f;
                // The negated side turns the lamp to face the road.
                addProp(p, yawOf(r * static_cast<float>(-side)), "lamp");
            }
        }
        // Street furniture on one side, a few per street.
        for (int k = 0; k < 2; ++k) {
            float t = half + 8 + rng_.range(0, std::max(1.0f, len - 12));
            int side = rng_.chance(0.5f) ? 1 : -1;
            Vec3 p = s.a + d * t + r * ((half + 2.0f) * side);
            p.y = 0.15f;
            const char* kinds[] = {"bench", "bin", "hydrant", "bin"};
            addProp(p, yawOf(r * static_cast<float>(-side)), kinds[rng_.below(4)]);
        }
        // A row of cash pickups down the middle of some streets.
        if (rng_.chance(params_.cashPerStreet)) {
            // The inner max keeps the range from inverting on short streets or with large groups.
            // With default values the start lies between 16 and 50 m, and four pickups 6 m apart
            // end by 68 m.
            float start =
                rng_.range(half + 10, std::max(half + 10.0f, len - 6.0f * params_.cashGroup));
            // The whole row follows the centre line of one of the two lanes, where cars drive.
            Vec3 laneSide = r * (rng_.chance(0.5f) ? params_.laneOffset : -params_.laneOffset);
            for (int c = 0; c < params_.cashGroup; ++c) {
                Vec3 p = s.a + d * (start + c * 6.0f) + laneSide;
                p.y = 1.0f;
                cash_.push_back(p);
            }
        }
    }
    for (const CityBlock& b : blocks_) {
        Vec2 c = (b.min + b.max) * 0.5f;
        // Trees keep 6 m from the kerb and get random places and yaws, while the cones and
        // barriers below use fixed rows and draw nothing.
        if (b.kind == "park")
            for (int i = 0; i < 14; ++i)
                addProp({rng_.range(b.min.x + 6, b.max.x - 6), 0.15f,
                         rng_.range(b.min.y + 6, b.max.y - 6)},
                        rng_.range(0, 360), "tree");
        if (b.kind == "parking" || b.kind == "plaza")
            for (int i = 0; i < 8; ++i)
                addProp({c.x - 20 + i * 5.5f, 0.15f, b.min.y + 6}, 0, "cone");
        // Four barriers 3.2 m apart, from 8 to 17.6 m along the block's far z edge.
        if (b.kind == "jumpPark")
            for (int i = 0; i < 4; ++i)
                addProp({b.min.x + 8 + i * 3.2f, 0.15f, b.max.y - 8}, 0, "barrier");
    }
}

}  // namespace mc
