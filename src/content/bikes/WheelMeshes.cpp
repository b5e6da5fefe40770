// Rim, tyre, disc and calliper generators (see WheelMeshes.h).
#include "content/bikes/WheelMeshes.h"

#include <cmath>
#include <vector>
#include "content/bikes/BikeShapes.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {

// Builds wheel parts around the x axis from rings, which sweep a profile of (radius, x) points
// round the axle, and from boxes laid as spokes. Rims and tyres stop at x = 0 and need a turned
// twin to be whole, while discs and callipers are complete. Rim and tyre share the nominal radius
// and the size table, so changing either affects the fit between them.
constexpr float kPi = 3.14159265f;

// Spoke from the hub to the rim at angle a (0 = +z, 90 = up), placed at x, with a twist.
void spoke(BikeShapes& g, float a, float x, float r0, float r1, float thick, float width,
           float sweepDeg = 0) {
    float a0 = a * kPi / 180, a1 = (a + sweepDeg) * kPi / 180;
    Vec3 p{x, std::sin(a0) * r0, std::cos(a0) * r0};
    Vec3 q{x, std::sin(a1) * r1, std::cos(a1) * r1};
    // p and q share the same x, so d lies in the wheel plane and is never parallel to the up
    // vector. That puts width in the wheel plane and thick along the axle. The box is centred
    // between p and q and as long as d, so it spans them exactly.
    Vec3 d = q - p;
    g.builder().place((p + q) * 0.5f, Quat::lookRotation(d.normalized(), Vec3::right()));
    g.builder().box({width, thick, d.magnitude()});
}

}  // namespace

float WheelMeshes::rimScale(const std::string& id) {
    static const std::pair<const char*, float> table[] = {
        {"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1.0f},
        {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}};
    for (auto& [k, v] : table)
        if (id == k) return v;
    return 1.0f;
}

std::shared_ptr<Mesh> WheelMeshes::rim(const std::string& style) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    BikeShapes g(b);
    const float r = kRimRadius, hw = kRimHalfWidth;
    // Hoop with a flange at the outer edge (the x = 0 seam is shared with the other half).
    std::vector<Vec2> hoop = {{r - 0.022f, 0},
                              {r - 0.022f, hw - 0.01f},
                              {r - 0.005f, hw},
                              {r + 0.008f, hw},
                              {r + 0.008f, hw - 0.008f},
                              {r, hw - 0.012f},
                              {r, 0}};
    // The predicate picks the closing edge, from the last point back to the first. It lies in the
    // x = 0 plane, where the turned half meets this one.
    g.ringX({}, hoop, 24, [&](int i) { return i == static_cast<int>(hoop.size()) - 1; });
    // Hub.
    std::vector<Vec2> hub = {{0.035f, 0}, {0.035f, 0.06f}, {0.05f, 0.05f}, {0.05f, 0}};
    g.ringX({}, hub, 10, [&](int i) { return i == 3; });
    // Spokes run from 0.045 to 0.182, while the hub reaches 0.05 and the hoop starts at 0.178, so
    // both ends are buried and leave no gap.
    const float r0 = 0.045f, r1 = r - 0.018f;
    if (style == "spokes3") {
        // Each of the three spokes is a pair that opens outwards: it starts 7 degrees either side
        // of the centre and ends at 7 + 5.6 = 12.6.
        for (int i = 0; i < 3; ++i)
            for (float split : {-7.0f, 7.0f})
                spoke(g, 90 + i * 120 + split, 0.02f, r0, r1, 0.012f, 0.02f, split * 0.8f);
    } else if (style == "disc") {
        std::vector<Vec2> face = {{r0, 0.012f}, {r0, 0.028f}, {r1, 0.028f}, {r1, 0.012f}};
        g.ringX({}, face, 24);
        for (int i = 0; i < 5; ++i)
            spoke(g, 90 + i * 72, 0.031f, r0 + 0.02f, r1 - 0.01f, 0.012f, 0.006f);
    } else if (style == "wire") {
        // Alternate wires lean 18 degrees opposite ways at two depths, so they cross without
        // meeting.
        for (int i = 0; i < 18; ++i) {
            float a = 90 + i * 20.0f;
            g.builder().place({});
            spoke(g, a, (i % 2 ? 0.035f : 0.012f), r0, r1, 0.004f, 0.004f, i % 2 ? 18.0f : -18.0f);
        }
    } else if (style == "spokes10") {
        for (int i = 0; i < 10; ++i) spoke(g, 90 + i * 36, 0.02f, r0, r1, 0.01f, 0.014f);
    } else if (style == "turbine") {
        for (int i = 0; i < 8; ++i) spoke(g, 90 + i * 45, 0.02f, r0, r1, 0.008f, 0.03f, 28);
    } else {  // five spokes
        // "spokes5" and unknown styles both end up here.
        for (int i = 0; i < 5; ++i) spoke(g, 90 + i * 72, 0.02f, r0, r1, 0.016f, 0.022f);
    }
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> WheelMeshes::tire(const std::string& tireSizeID) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.submesh(1);
    BikeShapes g(b);
    // The size moves only the inner radius, as the outer one stays at kTireRadius. "010" gives
    // 0.204 * 1.21 = 0.247 and a low wall of 0.073; "070" gives 0.153 and a wall of 0.167.
    const float ri = (kRimRadius + 0.004f) * rimScale(tireSizeID);
    const float R = kTireRadius, hw = kTireHalfWidth;
    const float wall = R - ri;
    // Sidewall bulges out, the tread is rounded (bike tyres are round in section).
    std::vector<Vec2> loop = {{ri, 0},
                              {ri, hw * 0.78f},
                              {ri + wall * 0.45f, hw},
                              {R - wall * 0.22f, hw * 0.92f},
                              {R - 0.012f, hw * 0.6f},
                              {R, hw * 0.25f},
                              {R, 0}};
    const int n = static_cast<int>(loop.size());
    // The first function marks the seam edge at x = 0. The second sorts edges into submeshes: 0 to
    // 2 are sidewall, and from the shoulder point at index 3 on they are tread.
    g.ringX(
        {}, loop, 28, [&](int i) { return i == n - 1; }, [](int i) { return i >= 3 ? 1 : 0; });
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> WheelMeshes::brakeDisc(float radius) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    BikeShapes g(b);
    const float t = 0.004f;
    g.use(0, Color::white())
        .ringX({}, {{radius * 0.62f, -t}, {radius * 0.62f, t}, {radius, t}, {radius, -t}}, 20);
    g.use(1, Color::white());
    // The arms overlap both rings, reaching from 0.3 to 0.64 of the radius, where the hub ring
    // ends at 0.32 and the friction ring begins at 0.62.
    for (int i = 0; i < 5; ++i)
        spoke(g, 90 + i * 72, 0, radius * 0.3f, radius * 0.64f, 0.014f, 0.01f);
    g.ringX({},
            {{radius * 0.22f, -t * 2},
             {radius * 0.22f, t * 2},
             {radius * 0.32f, t * 2},
             {radius * 0.32f, -t * 2}},
            10);
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> WheelMeshes::caliper() {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    b.place({});
    b.box({0.05f, 0.1f, 0.06f});
    // The quarter turn about z lays the cylinder along the axle; at 0.056 it is longer than the
    // block's 0.05.
    b.place({0, 0.04f, 0}, Quat::euler(0, 0, 90));
    b.cylinder(0.02f, 0.056f, 8);
    b.finish();
    return mesh;
}

}  // namespace mc
