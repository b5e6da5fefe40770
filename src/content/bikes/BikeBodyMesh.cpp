// Body and steering-group generators. Index: palette and helpers; engine; frame and swingarm;
// tank, seat and tail; fairings and scooter shell; exhaust and lamps; steering group.
#include "content/bikes/BikeBodyMesh.h"

#include <cmath>
#include "content/bikes/BikeLayout.h"
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeShapes.h"
#include "content/bikes/BikeSpec.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {

// ---- palette and helpers ----
const Color kChrome = Color::hex(0xC9CED4);
const Color kSteel = Color::hex(0x8A9099);
const Color kEngine = Color::hex(0x5A5E66);
const Color kBlack = Color::hex(0x1E2024);
const Color kRubber = Color::hex(0x2A2B2E);
const Color kSpring = Color::hex(0xF2C94C);
const Color kWhite = Color::white();

using S = BikeStyle;

// Sport and Touring get their nose, lamps and screen from fairing(), so those parts belong to the
// body mesh and do not turn with the bars.
bool faired(S s) { return s == S::Sport || s == S::Touring; }
// Supermoto counts as off road here and so shares the high pipe, side plates and high front
// mudguard with Cross. frame() tests the styles by itself and still gives Supermoto twin spars.
bool offroad(S s) { return s == S::Cross || s == S::Supermoto; }

// Rotation about the x axis, in degrees. The seat and tank rely on its sign: a positive angle
// raises the rear end, a negative one raises the front.
Quat pitch(float deg) { return Quat::euler(deg, 0, 0); }

// ---- engine ----
void engine(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    // The engine sits midway between the swingarm pivot and the lower end of the head tube, then
    // 0.02 further back. With z at -0.2 and 0.4 that gives 0.1 - 0.02 = 0.08.
    const float z = (L.swingPivot.z + L.headBottom.z) * 0.5f - 0.02f;
    g.use(kTrim, kEngine);
    if (s == S::Scooter) {
        // Engine and final drive in one swinging unit on the left of the rear wheel.
        g.block({-0.14f, L.rearAxle.y + 0.02f, L.rearAxle.z + 0.22f}, {0.12f, 0.2f, 0.5f});
        g.use(kTrim, kSteel)
            .blob({-0.14f, L.rearAxle.y + 0.13f, L.rearAxle.z + 0.3f}, {0.07f, 0.07f, 0.16f});
        // The scooter and cruiser branches return early, so the crankcase, side covers and
        // radiator below are built for the other styles only.
        return;
    }
    if (s == S::Cruiser) {
        g.block({0, 0.36f, z}, {0.26f, 0.24f, 0.42f});
        // The two cylinders start 0.08 apart in z at the foot and end 0.4 apart at the top, which
        // opens the V along the length of the bike.
        for (float dir : {1.0f, -1.0f}) {  // the V of two cylinders
            Vec3 a{0, 0.42f, z + 0.04f * dir}, b{0, 0.7f, z + 0.2f * dir};
            g.use(kTrim, kChrome).taper(a, b, 0.09f, 0.075f, 10);
            // Three rings at 25, 50 and 75 percent of the cylinder, each covering 4 percent of its
            // length. Their radius of 0.105 exceeds the cylinder's widest 0.09, so they stand out
            // as fins.
            for (int i = 1; i <= 3; ++i)
                g.use(kTrim, kEngine)
                    .taper(lerp(a, b, i * 0.25f), lerp(a, b, i * 0.25f + 0.04f), 0.105f, 0.105f,
                           10);
            g.use(kTrim, kChrome).blob(b, {0.085f, 0.04f, 0.085f});
        }
        // Placed at x = 0.15 without a mirrored twin, so the round cover appears on the right side
        // only.
        g.use(kTrim, kChrome)
            .blob({0.15f, 0.34f, z}, {0.03f, 0.11f, 0.11f}, Quat::identity(), 12, 6);
        return;
    }
    const bool single = offroad(s);
    const Vec3 size = single ? Vec3{0.2f, 0.26f, 0.3f} : Vec3{0.28f, 0.28f, 0.4f};
    const Vec3 c{0, L.swingPivot.y + 0.02f, z};
    g.block(c, size);
    // Cylinder block leaning forward, with cooling fins.
    Vec3 head = c + Vec3{0, size.y * 0.5f + 0.1f, size.z * 0.2f};
    Quat lean = pitch(-20);
    // The block is 0.2 high and its centre lies 0.1 above the top of the crankcase, so before the
    // tilt its lower face rests there. For a single, size.y is 0.26 and the centre is 0.13 + 0.1 =
    // 0.23 above c.
    g.use(kTrim, s == S::Cafe ? kChrome : kEngine).block(head, {size.x * 0.85f, 0.2f, 0.2f}, lean);
    // The fins are wider and deeper than the cylinder block (0.95 against 0.85 of size.x, 0.24
    // against 0.2), otherwise they would be hidden inside it. They share its tilt so that the
    // edges stay parallel.
    if (s == S::Cafe || s == S::Naked)
        for (int i = 0; i < 3; ++i)
            g.use(kTrim, kSteel)
                .block(head + Vec3{0, -0.06f + i * 0.06f, 0}, {size.x * 0.95f, 0.018f, 0.24f},
                       lean);
    // Side covers of the crankcase.
    g.mirrored([&](float side) {
        // The raw cylinder() call takes its position from the builder, so place() has to come
        // first. The 90 degree roll turns the disc to face sideways, just outside the crankcase
        // wall.
        g.builder().place(c + Vec3{side * (size.x * 0.5f + 0.01f), -0.02f, -0.04f},
                          Quat::euler(0, 0, 90));
        g.use(kTrim, kChrome).builder().cylinder(0.1f, 0.03f, 12);
    });
    if (s != S::Cafe) {  // radiator in front of the engine
        g.use(kTrim, kBlack)
            .block(c + Vec3{0, 0.22f, size.z * 0.5f + 0.06f},
                   {single ? 0.24f : 0.34f, 0.26f, 0.05f}, pitch(-15));
    }
}

// ---- frame and swingarm ----
void frame(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    const Color fc = sp.look.frameColor;
    // This colour holds for the head tube, spars or tubes and the subframe, because no other use()
    // call comes before the swingarm. A part inserted between them with its own colour must set
    // this one again.
    g.use(kTrim, fc);
    // Steering head tube.
    g.rod(L.headTop, L.headBottom, 0.045f, 8);
    if (s == S::Sport || s == S::Touring || s == S::Supermoto) {
        // Twin spars from the head to the swingarm pivot.
        g.mirrored([&](float side) {
            // The spars start 0.1 from the centre line at the head and end 0.13 from it at the
            // pivot, so they spread towards the rear.
            Vec3 a = L.headTop + Vec3{side * 0.1f, -0.08f, -0.04f};
            Vec3 b = L.swingPivot + Vec3{side * 0.13f, 0.1f, 0};
            Vec3 d = b - a;
            // A block is centred on its position and its z size is its full length. Setting it at
            // the midpoint, giving it the length of d and turning z along d makes it span exactly
            // from a to b. The two points must differ, or there is no direction to normalize.
            g.block((a + b) * 0.5f, {0.05f, 0.12f, d.magnitude()},
                    Quat::lookRotation(d.normalized()));
        });
    } else if (s != S::Scooter) {
        // Backbone over the engine and a down tube in front of it.
        g.tube({L.headTop + Vec3{0, -0.03f, -0.03f}, L.seatFront + Vec3{0, -0.12f, 0},
                L.swingPivot + Vec3{0, 0.12f, -0.02f}},
               0.03f);
        g.tube({L.headBottom, L.headBottom + Vec3{0, -0.35f, -0.08f},
                L.swingPivot + Vec3{0, -0.16f, 0.05f}},
               0.026f);
    } else {
        // Step-through spine under the floorboard.
        g.tube({L.headBottom, Vec3{0, 0.26f, L.headBottom.z - 0.25f},
                Vec3{0, 0.26f, L.swingPivot.z}, L.seatRear + Vec3{0, -0.2f, 0.1f}},
               0.035f);
    }
    // Subframe under the seat.
    if (s != S::Scooter)
        g.mirrored([&](float side) {
            g.tube({L.swingPivot + Vec3{side * 0.1f, 0.1f, 0},
                    L.seatRear + Vec3{side * 0.09f, -0.1f, 0.05f},
                    L.tailEnd + Vec3{side * 0.07f, -0.06f, 0.1f}},
                   0.018f, 6);
        });
    // Swingarm (a single sided unit carries the scooter's wheel).
    if (s != S::Scooter) {
        // Ends the run of frame colour: the swingarm and its pivot tube are chrome on cruisers,
        // steel on sport bikes and black on the rest.
        g.use(kTrim, s == S::Cruiser ? kChrome : (s == S::Sport ? kSteel : kBlack));
        g.mirrored([&](float side) {
            g.rod(L.swingPivot + Vec3{side * 0.11f, 0, 0}, L.rearAxle + Vec3{side * 0.11f, 0, 0},
                  0.03f, 8);
        });
        g.rod(L.swingPivot + Vec3{0.12f, 0, 0}, L.swingPivot + Vec3{-0.12f, 0, 0}, 0.035f, 8);
    }
    // Rear suspension: twin shocks on classic bikes, a mono shock otherwise.
    if (s == S::Cruiser || s == S::Cafe || s == S::Scooter) {
        g.mirrored([&](float side) {
            // Returning from the callback skips just this side. The scooter keeps the shock on the
            // right, opposite its engine unit on the left.
            if (s == S::Scooter && side < 0) return;
            Vec3 a = L.rearAxle + Vec3{side * 0.13f, 0.02f, 0.06f};
            Vec3 b = L.seatRear + Vec3{side * 0.12f, -0.1f, 0.18f};
            g.use(kTrim, kChrome).rod(a, b, 0.022f, 8);
            // The spring covers the damper from 25 to 80 percent of its length and is thicker
            // (0.034 against 0.022), so the chrome rod shows at both ends. A damper 0.4 long
            // carries a spring of 0.22.
            g.use(kTrim, s == S::Cafe ? kSpring : kBlack)
                .rod(lerp(a, b, 0.25f), lerp(a, b, 0.8f), 0.034f, 8);
        });
    } else {
        // The mono shock meets the swingarm 35 percent of the way from the pivot to the axle and
        // leads up to a point below the front of the seat.
        Vec3 a = lerp(L.swingPivot, L.rearAxle, 0.35f) + Vec3{0, 0.04f, 0};
        Vec3 b = L.seatFront + Vec3{0, -0.2f, -0.12f};
        g.use(kTrim, kSpring).rod(a, b, 0.035f, 8);
    }
    // Foot pegs.
    g.use(kTrim, kSteel);
    g.mirrored([&](float side) {
        if (s == S::Scooter) return;
        g.rod(L.peg + Vec3{side * -0.06f, 0, 0}, L.peg + Vec3{side * 0.04f, 0, 0}, 0.014f, 6);
        g.rod(L.peg + Vec3{side * -0.06f, 0.02f, 0.02f}, L.swingPivot + Vec3{side * 0.1f, 0, 0.02f},
              0.012f, 6);
    });
}

// ---- tank, seat and tail ----
void bodywork(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    // This is a setting of the shared builder, and the generators that body() calls after this one
    // do not switch it back. Moving bodywork() in that sequence would therefore change the texture
    // mapping of other parts.
    g.builder().worldUv(false);
    if (s != S::Scooter) {
        // Fuel tank.
        Vec3 tankR{0.17f, 0.12f, 0.27f};
        // At most one of these tests matches, so their order does not matter. Sport and Naked keep
        // the default radii.
        if (s == S::Cruiser) tankR = {0.16f, 0.12f, 0.3f};
        if (offroad(s)) tankR = {0.15f, 0.1f, 0.22f};
        if (s == S::Touring) tankR = {0.2f, 0.14f, 0.3f};
        if (s == S::Cafe) tankR = {0.15f, 0.12f, 0.32f};
        // Slope of the line from seat to steering head, turned into degrees, cut to 60 percent and
        // negated so that the front of the tank rises. A rise of 0.2 over a run of 0.5 is 21.8
        // degrees and gives a tilt of about -13.1.
        float tilt =
            std::atan2(L.headTop.y - L.seatFront.y, L.headTop.z - L.seatFront.z) * -57.3f * 0.6f;
        g.use(kPaint, kWhite).blob(L.tankCentre, tankR, pitch(tilt), 14, 8);
        // The cap is centred at 95 percent of the tank's vertical radius, so it is partly sunk in
        // the surface. For a radius of 0.12 that is 0.114 above the centre.
        if (s == S::Cafe || s == S::Cruiser)  // filler cap
            g.use(kTrim, kChrome)
                .blob(L.tankCentre + Vec3{0, tankR.y * 0.95f, 0.06f}, {0.035f, 0.015f, 0.035f});
    }
    // Seat from the tank back to the tail.
    Vec3 seatMid = (L.seatFront + L.seatRear) * 0.5f;
    float seatLen = L.seatFront.z - L.seatRear.z;
    // Here the rear end is measured against the front, so a seat that climbs to the rear gets a
    // positive angle. A rise of 0.1 over a length of 0.5 gives about 11.3 degrees.
    float seatPitch = std::atan2(L.seatRear.y - L.seatFront.y, seatLen) * 57.3f;
    g.use(kTrim, sp.look.seatColor);
    if (s == S::Cafe) {  // short seat with a hump behind it
        // The pad's radius of 0.4 seatLen makes it 80 percent of the seat's length, and it is
        // shifted 0.06 forward to leave room for the painted hump.
        g.blob(seatMid + Vec3{0, 0, 0.06f}, {0.13f, 0.05f, seatLen * 0.4f}, pitch(seatPitch));
        g.use(kPaint, kWhite).blob(L.seatRear + Vec3{0, 0.02f, 0.02f}, {0.13f, 0.09f, 0.12f});
    } else if (s == S::Cruiser) {  // low scooped saddle and a pillion pad
        g.blob(L.seatFront + Vec3{0, -0.02f, -0.14f}, {0.18f, 0.06f, 0.18f});
        g.blob(L.seatRear + Vec3{0, 0.02f, 0.05f}, {0.12f, 0.04f, 0.12f});
    } else {
        g.block(seatMid + Vec3{0, 0.01f, 0}, {s == S::Touring ? 0.32f : 0.24f, 0.07f, seatLen},
                pitch(seatPitch));
    }
    // Tail: up-swept wedge on sport bikes, long side plates off road, fender on classics.
    const float rw = sp.look.rearWheelRadius;
    switch (s) {
        case S::Sport:
        case S::Naked:
        case S::Supermoto:
        case S::Cross: {
            // Profile points are (z, y) pairs in bike space. The tail runs from y0 below the seat
            // up to y1, which is 0.06 higher on Sport: with seatRear.y at 0.8, y0 is 0.7 and y1 is
            // 0.86, against 0.8 on the other three.
            float y0 = L.seatRear.y - 0.1f, y1 = L.seatRear.y + (s == S::Sport ? 0.06f : 0.0f);
            std::vector<Vec2> tail = {{L.seatFront.z - 0.1f, y0 - 0.06f},
                                      {L.tailEnd.z, y1 - 0.06f},
                                      {L.tailEnd.z - 0.02f, y1 + 0.02f},
                                      {L.seatFront.z - 0.12f, y0 + 0.08f}};
            // Off-road plates take the roof paint, so they are coloured separately from the tank.
            // The other two styles match the tank.
            g.use(offroad(s) ? kRoof : kPaint, kWhite);
            g.mirrored([&](float side) { g.profile(tail, side * 0.1f, 0.03f); });
            g.use(kRoof, kWhite).block({0, y1 - 0.05f, L.tailEnd.z + 0.08f}, {0.14f, 0.03f, 0.2f});
            // Front side covers / number boards below the seat.
            std::vector<Vec2> cover = {{L.seatFront.z + 0.05f, L.seatFront.y - 0.05f},
                                       {L.seatFront.z - 0.3f, L.seatFront.y - 0.06f},
                                       {L.swingPivot.z - 0.05f, L.swingPivot.y + 0.1f}};
            g.use(kRoof, kWhite);
            g.mirrored([&](float side) { g.profile(cover, side * 0.12f, 0.025f); });
            break;
        }
        case S::Cruiser:
        case S::Cafe:
            // The mudguard follows a circle 0.04 outside the wheel radius and is 0.06 wider than
            // the tyre, 0.03 on each side.
            g.use(kPaint, kWhite)
                .arc(L.rearAxle, rw + 0.04f, 20, 150, sp.look.rearTireWidth + 0.06f, 0.012f, 10);
            break;
        case S::Touring: {
            // Panniers and a tail with the lamp.
            g.use(kRoof, kWhite);
            g.mirrored([&](float side) {
                g.block({side * 0.24f, L.rearAxle.y + 0.2f, L.rearAxle.z + 0.12f},
                        {0.16f, 0.3f, 0.42f});
                // The pannier is centred at 0.24 and 0.16 wide, so its outer face is at 0.32. The
                // dark panel is centred on that face and half of its 0.01 thickness shows.
                g.use(kTrim, kBlack)
                    .block({side * 0.32f, L.rearAxle.y + 0.2f, L.rearAxle.z + 0.12f},
                           {0.01f, 0.26f, 0.38f});
                // The dark panel changed the current slot. Without this reset the pannier on the
                // second side would be drawn in black trim.
                g.use(kRoof, kWhite);
            });
            std::vector<Vec2> tail = {{L.seatFront.z - 0.1f, L.seatRear.y - 0.18f},
                                      {L.tailEnd.z, L.seatRear.y - 0.1f},
                                      {L.tailEnd.z, L.seatRear.y + 0.02f},
                                      {L.seatFront.z - 0.1f, L.seatRear.y - 0.02f}};
            g.use(kPaint, kWhite).profile(tail, 0, 0.26f);
            break;
        }
        // The scooter has no separate tail here; fairing() makes its rear body and mudguard.
        case S::Scooter:
            break;
    }
    // Rear hugger / mudguard.
    if (s != S::Cruiser && s != S::Cafe && s != S::Scooter)
        g.use(kRoof, kWhite)
            .arc(L.rearAxle, rw + 0.03f, 40, 120, sp.look.rearTireWidth + 0.03f, 0.01f, 6);
}

// ---- fairings and scooter shell ----
void fairing(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    if (faired(s)) {
        const bool tour = s == S::Touring;
        const float lowY = L.swingPivot.y - 0.06f;
        // Outline of one side panel as (z, y) points, from the nose over the tank and down to the
        // belly. It hangs on the layout's points, so it stretches with the bike's proportions.
        std::vector<Vec2> panel = {{L.headTop.z + 0.3f, L.headTop.y - 0.22f},
                                   {L.headTop.z + 0.06f, L.headTop.y + 0.03f},
                                   {L.tankCentre.z + 0.02f, L.tankCentre.y - 0.1f},
                                   {L.swingPivot.z + 0.22f, lowY + 0.12f},
                                   {L.swingPivot.z + 0.34f, lowY},
                                   {L.headTop.z + 0.14f, lowY + 0.08f}};
        // The panels, nose, screen and belly pan all take their width from this one value, so the
        // fairing stays in proportion when it changes.
        const float halfW = tour ? 0.2f : 0.15f;
        g.use(kPaint, kWhite);
        g.mirrored([&](float side) { g.profile(panel, side * halfW, 0.03f); });
        // Nose with twin lamps, and the screen above it.
        Vec3 nose = L.headTop + Vec3{0, -0.1f, 0.22f};
        g.blob(nose, {halfW + 0.02f, 0.14f, 0.2f}, pitch(-12), 12, 6);
        g.use(kHeadLamp, kWhite);
        g.mirrored([&](float side) {
            g.blob(nose + Vec3{side * 0.07f, -0.01f, 0.17f}, {0.055f, 0.035f, 0.04f}, pitch(-12), 8,
                   4);
        });
        g.use(kGlass, kWhite)
            .block(L.headTop + Vec3{0, tour ? 0.16f : 0.06f, 0.14f},
                   {halfW * 1.5f, tour ? 0.36f : 0.2f, 0.012f}, pitch(tour ? -32 : -55));
        // Belly pan.
        g.use(kRoof, kWhite)
            .block({0, lowY - 0.02f, L.swingPivot.z + 0.28f}, {halfW * 1.6f, 0.06f, 0.4f},
                   pitch(6));
        return;
    }
    if (s == S::Scooter) {
        // Floorboard, leg shield with the lamp, and the rear body over the engine.
        const float floorY = 0.3f;
        g.use(kTrim, kBlack).block({0, floorY, L.hip.z + 0.28f}, {0.36f, 0.04f, 0.48f});
        std::vector<Vec2> shield = {{L.headTop.z + 0.04f, L.headTop.y - 0.02f},
                                    {L.headTop.z - 0.08f, L.headTop.y - 0.04f},
                                    {L.headTop.z - 0.14f, floorY + 0.02f},
                                    {L.frontAxle.z - 0.38f, floorY},
                                    {L.frontAxle.z - 0.24f, sp.look.frontWheelRadius + 0.14f}};
        g.use(kPaint, kWhite).profile(shield, 0, 0.38f);
        g.use(kHeadLamp, kWhite).blob(L.headTop + Vec3{0, -0.12f, 0.07f}, {0.06f, 0.05f, 0.03f});
        // The body is centred between the seat front and the tail end. Its z radius is 0.56 of
        // that distance rather than half, so it reaches 6 percent past each end: a span of 0.8
        // gives 0.448 instead of 0.4.
        Vec3 rearBody{0, L.seatFront.y - 0.12f, (L.seatFront.z + L.tailEnd.z) * 0.5f};
        g.use(kPaint, kWhite)
            .blob(rearBody, {0.2f, 0.17f, (L.seatFront.z - L.tailEnd.z) * 0.56f}, Quat::identity(),
                  14, 8);
        g.use(kRoof, kWhite)
            .arc(L.rearAxle, sp.look.rearWheelRadius + 0.03f, 60, 160, 0.16f, 0.01f, 6);
        return;
    }
    if (s == S::Cafe) {  // small headlight fly screen is part of the steering group
        return;
    }
}

// ---- exhaust and lamps ----
void exhaust(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    const Vec3 port{0.06f, L.swingPivot.y + 0.2f, (L.swingPivot.z + L.headBottom.z) * 0.5f + 0.16f};
    const Color pipe = (s == S::Cruiser || s == S::Cafe || s == S::Touring) ? kChrome : kSteel;
    // The pipes end at the same points that callers get from exhaustTips(), so a silencer and its
    // flame stay together. Change an end point there, not here.
    const std::vector<Vec3> tips = BikeBodyMesh::exhaustTips(sp, L);
    g.use(kTrim, pipe);
    if (s == S::Scooter) {
        g.rod({0.1f, 0.22f, L.rearAxle.z + 0.25f}, tips[0], 0.05f, 10);
        return;
    }
    if (offroad(s)) {  // high pipe under the side plate
        // The thin tube runs from the port by way of b to c, and the thicker silencer starts at c,
        // so the two parts join without a gap.
        Vec3 a = port, b{0.1f, L.swingPivot.y - 0.05f, L.swingPivot.z + 0.18f};
        Vec3 c{0.14f, L.seatRear.y - 0.16f, L.swingPivot.z - 0.1f}, d = tips[0];
        g.tube({a, b, c}, 0.025f);
        g.use(kTrim, s == S::Cross ? kSteel : kBlack).rod(c, d, 0.05f, 10);
        return;
    }
    if (s == S::Cruiser) {  // twin drag pipes down the right side
        for (int i = 0; i < 2; ++i) {
            // The second pipe starts lower but ends higher than the first. For i = 0 the heights
            // are 0.6, 0.3 and the tip's 0.26; for i = 1 they are 0.42, 0.39 and 0.35.
            float dy = i * 0.09f;
            g.tube({{0.08f, 0.6f - dy * 2, L.swingPivot.z + 0.25f + i * 0.12f},
                    {0.16f, 0.3f + dy, L.swingPivot.z + 0.1f},
                    tips[i]},
                   0.03f);
        }
        return;
    }
    Vec3 a = port, b{0.08f, 0.16f, L.swingPivot.z + 0.22f}, c{0.14f, 0.2f, L.swingPivot.z - 0.05f};
    const Vec3 d = tips[0];
    g.tube({a, b, c}, 0.026f);
    // The silencer widens towards its end on Sport (0.05 to 0.06) and narrows on Naked, Cafe and
    // Touring (0.05 to 0.045).
    g.use(kTrim, s == S::Sport ? kBlack : pipe)
        .taper(c, d, 0.05f, s == S::Sport ? 0.06f : 0.045f, 10);
    if (s == S::Touring) {  // a second silencer on the left
        // Negating x mirrors both ends of the right silencer. The flipped d equals the second tip
        // from exhaustTips(); only the silencer is repeated, not the pipe leading to it.
        const Vec3 flip{-1, 1, 1};
        g.use(kTrim, pipe).taper(scale(c, flip), scale(d, flip), 0.05f, 0.045f, 10);
    }
}

}  // namespace

// Cruiser and Touring return two points, the other styles one, so the list is never empty.
// exhaust() depends on this when it reads tips[0], and tips[i] for the two cruiser pipes.
std::vector<Vec3> BikeBodyMesh::exhaustTips(const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    if (s == S::Scooter) return {{0.16f, 0.28f, L.rearAxle.z - 0.05f}};
    if (offroad(s)) return {{0.14f, L.seatRear.y - 0.1f, L.tailEnd.z + 0.12f}};
    if (s == S::Cruiser) return {{0.17f, 0.26f, L.rearAxle.z - 0.05f},
                                 {0.17f, 0.35f, L.rearAxle.z - 0.05f}};
    const Vec3 d = s == S::Sport ? Vec3{0.16f, L.rearAxle.y + 0.1f, L.rearAxle.z + 0.15f}
                                 : Vec3{0.17f, L.rearAxle.y + 0.02f, L.rearAxle.z - 0.02f};
    if (s == S::Touring) return {d, scale(d, {-1, 1, 1})};
    return {d};
}

namespace {

void lamps(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    // Tail lamp: the brake-light material (lit stronger while braking).
    Vec3 tl = L.tailLamp;
    // The lamp position is settled before anything is drawn, because the indicators and the plate
    // are placed relative to tl and move along with it.
    if (s == S::Cruiser || s == S::Cafe)
        tl = L.rearAxle + Vec3{0, sp.look.rearWheelRadius + 0.08f, -0.28f};
    if (s == S::Scooter) tl = {0, L.seatRear.y - 0.12f, L.tailEnd.z - 0.02f};
    g.use(kBrake, kWhite).block(tl, {s == S::Touring ? 0.24f : 0.12f, 0.045f, 0.04f});
    // Rear indicators and plate.
    g.use(kAmber, kWhite);
    g.mirrored([&](float side) {
        g.blob(tl + Vec3{side * 0.13f, -0.04f, 0.0f}, {0.025f, 0.02f, 0.035f});
    });
    g.use(kTrim, kWhite).block(tl + Vec3{0, -0.12f, 0.0f}, {0.16f, 0.1f, 0.01f}, pitch(15));
    // Front indicators on the frame.
    g.use(kAmber, kWhite);
    // These indicators and the gauge below are placed from steering points but belong to the body
    // mesh, so they stay still when the fork turns.
    g.mirrored([&](float side) {
        g.blob(L.headTop + Vec3{side * 0.14f, -0.06f, 0.1f}, {0.02f, 0.02f, 0.03f});
    });
    // Gauge pods.
    g.use(kTrim, kBlack).builder().place(L.dash, pitch(-50));
    g.builder().cylinder(0.06f, 0.05f, 10);
}

// ---- steering group ----
void steering(BikeShapes& g, const BikeSpec& sp, const BikeLayout& L) {
    const S s = sp.look.style;
    const float fr = sp.look.frontWheelRadius;
    // Each fork leg stands 0.05 clear of the tyre's side. A tyre 0.12 wide gives 0.06 + 0.05 =
    // 0.11 from the centre line.
    const float legX = sp.look.frontTireWidth * 0.5f + 0.05f;
    // Fork legs: stanchions above, sliders below (upside down off road).
    g.mirrored([&](float side) {
        Vec3 top = L.headTop + Vec3{side * legX, 0.02f, 0};
        Vec3 axle = L.frontAxle + Vec3{side * legX, 0, 0};
        Vec3 mid = lerp(top, axle, 0.55f);
        // Upside-down forks, which Sport has too, carry the thick tube on top (0.034 over 0.024).
        // The other styles have the thin one there (0.024 over 0.032). The tubes meet 55 percent
        // of the way down.
        bool usd = offroad(s) || s == S::Sport;
        g.use(kTrim, usd ? kSpring : kChrome).rod(top, mid, usd ? 0.034f : 0.024f, 8);
        g.use(kTrim, usd ? kChrome : (s == S::Cruiser ? kChrome : kBlack))
            .rod(mid, axle, usd ? 0.024f : 0.032f, 8);
    });
    // Triple clamps.
    g.use(kTrim, kBlack).block(L.headTop + Vec3{0, 0.01f, 0}, {legX * 2 + 0.06f, 0.03f, 0.08f});
    g.block(L.headBottom, {legX * 2 + 0.06f, 0.035f, 0.08f});
    // Bars and grips.
    Vec3 gr = L.grip, gl{-gr.x, gr.y, gr.z};
    Vec3 riserR{0.08f, L.headTop.y + 0.05f, L.headTop.z}, riserL{-0.08f, riserR.y, riserR.z};
    g.use(kTrim, s == S::Cruiser ? kChrome : kBlack);
    if (s == S::Sport || s == S::Cafe) {  // clip-ons on each fork leg
        g.rod(L.headTop + Vec3{legX, 0.0f, 0}, gr, 0.014f, 6);
        g.rod(L.headTop + Vec3{-legX, 0.0f, 0}, gl, 0.014f, 6);
    } else {
        g.tube({gl, riserL + Vec3{-0.05f, 0.03f, -0.02f}, riserR + Vec3{0.05f, 0.03f, -0.02f}, gr},
               0.013f, 6);
        g.rod(riserL, riserL + Vec3{0, 0.04f, 0}, 0.02f, 6);
        g.rod(riserR, riserR + Vec3{0, 0.04f, 0}, 0.02f, 6);
    }
    g.use(kTrim, kRubber);
    g.mirrored([&](float side) {
        Vec3 grip = side > 0 ? gr : gl;
        g.rod(grip + Vec3{side * -0.02f, 0, 0}, grip + Vec3{side * 0.08f, 0, 0}, 0.019f, 8);
        g.use(kTrim, kSteel)
            .rod(grip + Vec3{side * -0.03f, 0, 0}, grip + Vec3{side * -0.02f, 0.01f, 0.14f}, 0.007f,
                 4);
        // The lever switched the colour to steel, so rubber is set again for the grip on the
        // second side.
        g.use(kTrim, kRubber);
    });
    // Mirrors on bikes that ride in town.
    if (s == S::Cruiser || s == S::Scooter || s == S::Naked || s == S::Cafe)
        g.mirrored([&](float side) {
            Vec3 base = (side > 0 ? gr : gl) + Vec3{side * -0.05f, 0.01f, 0.02f};
            Vec3 top = base + Vec3{side * 0.06f, 0.2f, 0.02f};
            g.use(kTrim, kChrome).rod(base, top, 0.007f, 4);
            g.use(kTrim, kBlack).blob(top + Vec3{side * 0.02f, 0.02f, 0}, {0.05f, 0.035f, 0.015f});
        });
    // Front mudguard: high off road, hugging the tyre on the road.
    if (offroad(s)) {
        // Centre raised by 0.05 and radius larger by 0.07, so the guard's circle peaks 0.12 above
        // the tyre. The road version below keeps 0.03.
        Vec3 c = L.frontAxle + Vec3{0, 0.05f, 0.03f};
        g.use(kRoof, kWhite).arc(c, fr + 0.07f, 20, 140, sp.look.frontTireWidth + 0.07f, 0.012f, 8);
    } else {
        g.use(s == S::Scooter ? kPaint : kRoof, kWhite)
            .arc(L.frontAxle, fr + 0.03f, 30, 140, sp.look.frontTireWidth + 0.04f, 0.01f, 8);
    }
    // Head lamp turning with the bars.
    if (sp.headLightSteer) {
        Vec3 lamp = L.headLamp;
        if (offroad(s)) {  // number plate around a small lamp
            g.use(kRoof, kWhite)
                .block(lamp + Vec3{0, 0.02f, 0.0f}, {0.22f, 0.26f, 0.02f}, pitch(-18));
            g.use(kHeadLamp, kWhite).blob(lamp + Vec3{0, 0.02f, 0.02f}, {0.05f, 0.04f, 0.015f});
        } else {
            g.use(s == S::Cafe || s == S::Cruiser ? kTrim : kHood,
                  s == S::Cafe || s == S::Cruiser ? kChrome : kWhite);
            // A quarter turn about x points the shell along the bike instead of upwards.
            g.builder().place(lamp, pitch(90));
            g.builder().cone(0.09f, 0.06f, 0.1f, 12);
            // The lens gets its own placement, moved forward by 0.052, just over half the shell's
            // length of 0.1, to put it at the front end.
            g.use(kHeadLamp, kWhite).builder().place(lamp + Vec3{0, 0, 0.052f}, pitch(90));
            g.builder().cylinder(0.082f, 0.01f, 12);
            if (s == S::Cafe)  // small fly screen
                g.use(kGlass, kWhite)
                    .block(lamp + Vec3{0, 0.14f, -0.02f}, {0.2f, 0.14f, 0.01f}, pitch(-25));
        }
    }
}

}  // namespace

// The order must match BodySlot, entry for entry, because the submesh index selects the material.
// Only the brake light depends on the bike's id. A new slot needs a new entry at the same
// position.
std::vector<std::string> BikeBodyMesh::materialPaths(const std::string& bikeId) {
    return {"CarMaterials/carpaint_main",    BikeMaterials::kTrim,
            "CarMaterials/carpaint_roof",    "CarMaterials/carpaint_hood",
            "CarMaterials/carpaint_windows", BikeMaterials::brakeLightPath(bikeId),
            BikeMaterials::kHeadLamp,        BikeMaterials::kTailLamp};
}

std::shared_ptr<Mesh> BikeBodyMesh::body(const BikeSpec& spec, const BikeLayout& lay) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // Some styles leave slots empty: a Naked body has no glass, for instance. Reserving up to
    // index 7 keeps the later slots in line with materialPaths().
    b.submesh(kSlotCount - 1);  // every slot exists, in order
    BikeShapes g(b);
    engine(g, spec, lay);
    frame(g, spec, lay);
    bodywork(g, spec, lay);
    fairing(g, spec, lay);
    exhaust(g, spec, lay);
    lamps(g, spec, lay);
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> BikeBodyMesh::fork(const BikeSpec& spec, const BikeLayout& lay) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.submesh(kSlotCount - 1);
    BikeShapes g(b);
    steering(g, spec, lay);
    // steering() works in bike space like the other generators. Subtracting the pivot afterwards
    // puts headTop at the origin, so that turning the node turns the fork about the steering head.
    // This is done before finish(), which then works on the moved points.
    for (Vec3& p : mesh->positions) p -= lay.headTop;
    b.finish();
    return mesh;
}

}  // namespace mc
