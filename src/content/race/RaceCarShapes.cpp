// RaceCarShapes: side profiles extruded across the car, plus boxes and cylinders for the rest.
// Index: profiles · body · wheels and lamps · interior.
#include "content/race/RaceCarShapes.h"
#include <cmath>
#include <vector>
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {

using L = RaceCarLayout;
constexpr float kPi = 3.14159265f;

// ---- profiles ----
// The lower body's side outline (z forward, y up) with arches over both wheels, from the rear
// bottom forward along the sill and back over the given top line (front to rear).
std::vector<Vec2> lowerProfile(const std::vector<Vec2>& topFrontToRear, float sill) {
    std::vector<Vec2> out;
    out.push_back({-L::kHalfLength, sill});
    // The rear axle comes first because the outline runs forward; swapping the two would make it
    // cross itself.
    for (float axle : {-L::kWheelBase * 0.5f, L::kWheelBase * 0.5f}) {
        // Leaves a gap of 7 cm between tyre and arch, giving a radius of 0.41.
        const float r = L::kWheelRadius + 0.07f;
        // Half a circle in eight steps of 22.5 degrees, from behind the axle over the top to its
        // front. At k = 4 the arch peaks at 0.34 + 0.41 * 0.98, about 0.74. At its ends the height
        // is 0.34, which max() lifts to a sill of 0.36 so the arch never dips below the sill line.
        for (int k = 0; k <= 8; ++k) {
            const float a = kPi * k / 8.0f;
            out.push_back({axle - r * std::cos(a), std::max(sill, L::kWheelRadius + r * std::sin(a) * 0.98f)});
        }
    }
    out.push_back({L::kHalfLength, sill});
    for (const Vec2& p : topFrontToRear) out.push_back(p);
    return out;
}

// Extrudes a side outline (z, y) across the car over the given width.
void extrudeSide(MeshBuilder& b, const std::vector<Vec2>& zy, float width, float y = 0) {
    std::vector<Vec2> outline;
    outline.reserve(zy.size());
    // The negated x cancels the sign change of the turn below: a nose point at z 2.2 becomes local
    // x -2.2 and ends at z 2.2 again.
    for (const Vec2& p : zy) outline.push_back({-p.x, p.y});
    // Local x of the outline becomes -z of the car, the extrusion depth its width.
    b.place({0, y, 0}, Quat::euler(0, 90, 0));
    b.extrude(outline, width);
}

// What sets one body style apart. The order of the top points matters: the sill outline joins on
// to the first and last, and the spoiler takes its height from the last but one.
struct Style {
    std::vector<Vec2> top;    // front to rear, above the sill
    std::vector<Vec2> glass;  // closed outline of the glasshouse
    float sill = 0.36f;
    float glassWidth = 1.5f;
    bool wing = false, spoiler = false, open = false;
};

// A name that matches none of the three tests gets the coupe, without any message; the style text
// from the car file is not checked against a list before it arrives here.
Style styleOf(const std::string& name) {
    Style s;
    if (name == "prototype") {
        s.top = {{2.3f, 0.42f}, {1.95f, 0.62f}, {0.95f, 0.74f}, {-1.5f, 0.86f}, {-2.3f, 0.82f}, {-2.32f, 0.45f}};
        s.glass = {{0.9f, 0.72f}, {0.15f, 1.14f}, {-0.75f, 1.15f}, {-1.35f, 0.86f}, {-1.3f, 0.8f}, {0.85f, 0.7f}};
        s.sill = 0.3f;
        s.glassWidth = 1.2f;
        s.wing = true;
    } else if (name == "touring") {
        s.top = {{2.22f, 0.56f}, {2.12f, 0.86f}, {0.9f, 0.96f}, {-1.85f, 0.97f}, {-2.2f, 0.88f}, {-2.24f, 0.5f}};
        s.glass = {{0.9f, 0.94f}, {0.2f, 1.42f}, {-1.2f, 1.43f}, {-1.75f, 0.97f}, {-1.7f, 0.92f}, {0.85f, 0.9f}};
        s.glassWidth = 1.58f;
        s.spoiler = true;
    } else if (name == "roadster") {
        s.top = {{2.2f, 0.5f}, {2.0f, 0.76f}, {0.45f, 0.86f}, {0.3f, 0.8f}, {-1.05f, 0.8f}, {-1.25f, 0.9f},
                 {-2.15f, 0.9f}, {-2.22f, 0.48f}};
        // Only a thin windscreen, not a closed cabin, which is why eye() cannot take the roof
        // height from it.
        s.glass = {{0.48f, 0.84f}, {0.18f, 1.14f}, {0.1f, 1.14f}, {0.36f, 0.82f}};
        s.glassWidth = 1.4f;
        s.open = true;
    } else {  // coupe
        s.top = {{2.25f, 0.55f}, {2.05f, 0.78f}, {0.75f, 0.92f}, {-1.7f, 0.98f}, {-2.2f, 0.9f}, {-2.25f, 0.5f}};
        s.glass = {{0.75f, 0.92f}, {-0.05f, 1.3f}, {-0.95f, 1.32f}, {-1.75f, 0.98f}, {-1.7f, 0.93f}, {0.7f, 0.88f}};
        s.spoiler = true;
    }
    return s;
}

}  // namespace

// ---- body ----
Vec3 RaceCarShapes::eye(const std::string& style) {
    // The eye lies 0.2 below the highest glass point: the coupe's 1.32 gives 1.12, the touring
    // car's 1.43 gives 1.23.
    const Style s = styleOf(style);
    float roof = 0;
    for (const Vec2& p : s.glass) roof = std::max(roof, p.y);
    // The windscreen tops out at 1.14, which would put the eye at 0.94; the fixed 1.3, also the
    // height of the roll hoop's bar, gives 1.1.
    if (s.open) roof = 1.3f;
    return {-0.36f, roof - 0.2f, -0.45f};
}

// Colour, placement and submesh are states of the builder that hold until changed, so the order of
// calls matters: every painted part has to come before the switch to submesh 1.
std::shared_ptr<Mesh> RaceCarShapes::body(const std::string& styleName, Color paint, Color accent) {
    const Style s = styleOf(styleName);
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    b.color(paint);
    extrudeSide(b, lowerProfile(s.top, s.sill), L::kHalfWidth * 2);
    // A centre stripe over the top and a number panel on each side.
    b.color(accent);
    std::vector<Vec2> stripe;
    // The stripe is a closed band: along the top line raised by 0.012, then back along the same
    // line lowered by 0.05. A top point at 0.78 gives 0.792 and 0.73, so the stripe stands clear
    // of the paint and does not flicker against it.
    for (const Vec2& p : s.top) stripe.push_back({p.x, p.y + 0.012f});
    for (auto it = s.top.rbegin(); it != s.top.rend(); ++it) stripe.push_back({it->x, it->y - 0.05f});
    extrudeSide(b, stripe, 0.36f);
    for (float side : {-1.0f, 1.0f}) {
        // The panel is 0.01 thick and centred 0.005 outside the flank, so its inner face lies on
        // the body side at 0.9 and its outer face at 0.91.
        b.place({side * (L::kHalfWidth + 0.005f), 0.62f, 0.0f});
        b.box({0.01f, 0.3f, 0.55f});
    }
    // Under-tray, bumpers' dark grilles.
    b.color(Color(0.08f, 0.08f, 0.09f, 1));
    // Half the tray's thickness is added to the sill height, so its underside is level with the
    // sill.
    b.place({0, s.sill + 0.03f, 0});
    b.box({1.7f, 0.06f, 4.2f});
    b.place({0, 0.46f, L::kHalfLength + 0.03f});
    b.box({1.1f, 0.14f, 0.06f});
    if (s.wing) {
        b.color(paint);
        for (float x : {-0.5f, 0.5f}) {
            b.place({x, 1.02f, -2.05f});
            b.box({0.06f, 0.35f, 0.2f});
        }
        b.color(accent);
        b.place({0, 1.2f, -2.1f});
        b.box({1.95f, 0.05f, 0.42f});
        for (float x : {-0.98f, 0.98f}) {
            b.place({x, 1.12f, -2.1f});
            b.box({0.03f, 0.28f, 0.5f});
        }
    }
    if (s.spoiler) {
        b.color(accent);
        // The last but one top point is the rear edge of the deck: 0.9 for the coupe, which puts
        // the spoiler's centre at 0.96. A changed top line must keep that point in this place.
        b.place({0, s.top[s.top.size() - 2].y + 0.06f, -2.08f});
        b.box({1.6f, 0.05f, 0.25f});
    }
    if (s.open) {  // roll hoop, headrest and the driver's helmet
        b.color(Color(0.12f, 0.12f, 0.13f, 1));
        for (float x : {-0.36f, 0.36f}) {
            b.place({x, 1.05f, -0.95f});
            b.box({0.08f, 0.5f, 0.08f});
        }
        b.place({0, 1.3f, -0.95f});
        b.box({0.8f, 0.08f, 0.08f});
        b.color(accent);
        b.place({-0.36f, 1.12f, -0.55f});
        b.sphere(0.15f, 10, 6);
    }
    // Glasshouse.
    b.submesh(1);
    b.color(Color::white());
    extrudeSide(b, s.glass, s.glassWidth);
    b.resetPlacement();
    b.finish();
    return mesh;
}

// ---- wheels and lamps ----
std::shared_ptr<Mesh> RaceCarShapes::wheel(Color rim) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // Turns the cylinders so that their axis runs along x, the axle. The mesh is centred on the
    // origin, so its node can spin about the hub.
    const Quat axisX = Quat::euler(0, 0, 90);
    b.color(Color(0.07f, 0.07f, 0.08f, 1)).place({}, axisX);
    b.cylinder(L::kWheelRadius, L::kWheelWidth, 18);
    b.color(rim).place({}, axisX);
    // The rim is 0.01 wider than the tyre and the spokes 0.02 wider, so each layer stands 5 mm
    // further out on both sides and stays visible.
    b.cylinder(L::kWheelRadius * 0.62f, L::kWheelWidth + 0.01f, 12);
    // Spokes, so the spin shows.
    b.smooth(false).color(Color(0.25f, 0.25f, 0.27f, 1));
    // Each bar runs right through the hub, so three of them at 0, 60 and 120 degrees look like six
    // spokes.
    for (int k = 0; k < 3; ++k) {
        b.place({0, 0, 0}, Quat::euler(k * 60.0f, 0, 0));
        b.box({L::kWheelWidth + 0.02f, L::kWheelRadius * 1.15f, 0.06f});
    }
    b.resetPlacement();
    b.finish();
    return mesh;
}

// Both lamps of a pair share one mesh, so a single node shows or hides them together. The boxes
// are 0.34 wide, so halfSpread must exceed 0.17 to keep them apart.
std::shared_ptr<Mesh> RaceCarShapes::lamps(Color colour, float z, float y, float halfSpread) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(colour);
    for (float x : {-halfSpread, halfSpread}) {
        b.place({x, y, z});
        b.box({0.34f, 0.12f, 0.05f});
    }
    b.resetPlacement();
    b.finish();
    return mesh;
}

// ---- interior ----
std::shared_ptr<Mesh> RaceCarShapes::interiorLow(Vec3 eye) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color(0.1f, 0.1f, 0.11f, 1));
    // The seat follows the eye sideways and its top is 0.3 below it; the dash stays centred on the
    // car.
    b.place({eye.x, eye.y - 0.55f, eye.z - 0.15f});
    b.box({0.5f, 0.5f, 0.5f});  // seat
    b.place({0, eye.y - 0.35f, eye.z + 0.75f});
    b.box({1.5f, 0.2f, 0.35f});  // dash
    b.resetPlacement();
    b.finish();
    return mesh;
}

// Everything is set out from the eye, so the cockpit fits each style's roof height. The needles
// and the steering wheel are separate meshes because they move.
std::shared_ptr<Mesh> RaceCarShapes::interiorHi(Vec3 eye) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    b.color(Color(0.12f, 0.12f, 0.13f, 1));
    b.place({0, eye.y - 0.52f, eye.z + 0.9f});
    b.box({1.6f, 0.12f, 0.34f});  // dashboard
    b.place({eye.x, eye.y - 0.16f, eye.z + 0.76f});
    b.box({0.62f, 0.2f, 0.06f});  // instrument binnacle behind the gauges
    // Two gauge faces: speed on the left, rpm on the right.
    b.color(Color(0.93f, 0.93f, 0.9f, 1));
    for (float dx : {-0.15f, 0.15f}) {
        // The tilt of -80 degrees stands the flat discs almost upright, leaning by the same 10
        // degrees as the needles.
        b.place({eye.x + dx, eye.y - 0.11f, eye.z + 0.72f}, Quat::euler(-80, 0, 0));
        b.cylinder(0.085f, 0.01f, 20);
    }
    b.color(Color(0.2f, 0.2f, 0.22f, 1));
    b.place({0.3f, eye.y - 0.3f, eye.z + 0.62f});
    b.box({0.25f, 0.1f, 0.2f});  // centre console
    b.resetPlacement();
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> RaceCarShapes::needle() {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color(0.9f, 0.1f, 0.05f, 1));
    // Shifted up by half its length, so the needle runs from y 0 to 0.08 and pivots at its foot;
    // the gauge radius of 0.085 just contains it.
    b.place({0, 0.04f, 0});
    b.box({0.012f, 0.08f, 0.006f});
    b.resetPlacement();
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> RaceCarShapes::steeringWheel() {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color(0.08f, 0.08f, 0.09f, 1));
    // Stands the ring up in the x-y plane around the origin, so a turn about local z steers it.
    // The two boxes form a T: a crossbar reaching into the rim and one spoke downwards.
    b.place({}, Quat::euler(90, 0, 0));
    b.torus(0.15f, 0.018f, 20, 6);
    b.place({});
    b.box({0.32f, 0.03f, 0.02f});
    b.place({0, -0.08f, 0});
    b.box({0.03f, 0.16f, 0.02f});
    b.resetPlacement();
    b.finish();
    return mesh;
}

}  // namespace mc
