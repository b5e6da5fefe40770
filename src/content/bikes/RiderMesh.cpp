// Rider figure generator (see RiderMesh.h): capsule limbs bent by a two-bone solve so that the
// hands sit on the grips and the feet on the pegs of every bike style.
#include "content/bikes/RiderMesh.h"

#include <algorithm>
#include <cmath>
#include "content/bikes/BikeLayout.h"
#include "content/bikes/BikeShapes.h"
#include "content/bikes/BikeSpec.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {

// Generates the rider as separate meshes, each in the frame of the node that will carry it. Grip
// and peg positions come from the layout in bike space, are moved into that frame, and bendPoint
// then finds the elbow or knee between the two ends. The torso's lean is baked into the vertices
// through torsoDir, which also places the neck, so the head stays on the shoulders at whatever
// pitch the layout gives.
const Color kJacket = Color::hex(0x33363B);
const Color kPants = Color::hex(0x2D3E63);
const Color kLeather = Color::hex(0x25272B);
const Color kGlove = Color::hex(0x1E2024);

constexpr float kDeg = 3.14159265f / 180.0f;

// Unit vector from the hip up the back: pitch 0 is upright (0, 1, 0), and 30 degrees leans forward
// to (0, 0.87, 0.5).
Vec3 torsoDir(const BikeLayout& lay) {
    float p = lay.torsoPitch * kDeg;
    return {0, std::cos(p), std::sin(p)};
}

bool sporty(BikeStyle s) { return s == BikeStyle::Sport || s == BikeStyle::Cafe; }

// The ball at the joint has the radius at which the upper taper ends, so it closes the gap on the
// outside of the bend. For the arm, r1 = 0.048 gives a ball of 0.0504.
void limb(BikeShapes& g, Vec3 a, Vec3 j, Vec3 b, float r0, float r1) {
    g.taper(a, j, r0, r1 * 1.05f, 7);
    g.taper(j, b, r1, r1 * 0.85f, 7);
    g.builder().place(j);
    g.builder().sphere(r1 * 1.05f, 7, 4);
}

}  // namespace

Vec3 RiderMesh::bendPoint(Vec3 root, Vec3 target, float l1, float l2, Vec3 hint) {
    Vec3 d = target - root;
    // The upper clamp keeps the triangle solvable when the target is out of reach: the limb goes
    // almost straight and the joint stays near l1 from the root. The lower one avoids a division
    // by zero.
    float dist = std::clamp(d.magnitude(), 1e-3f, (l1 + l2) * 0.999f);
    Vec3 dir = d.normalized();
    // By the law of cosines, a is how far along the line the joint lies and h how far off it. With
    // l1 = l2 = 0.3 and dist = 0.4, a = 0.2 and h = sqrt(0.09 - 0.04) = 0.224. The max keeps the
    // root real when the target is nearer than the difference of the lengths.
    float a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    float h = std::sqrt(std::max(0.0f, l1 * l1 - a * a));
    // Only the part of hint at right angles to the limb counts, so hint must not run parallel to
    // it.
    Vec3 perp = projectOnPlane(hint, dir).normalized();
    return root + dir * a + perp * h;
}

Vec3 RiderMesh::neckOffset(const BikeLayout& lay) { return torsoDir(lay) * 0.56f; }

std::shared_ptr<Mesh> RiderMesh::torso(const BikeSpec& spec, const BikeLayout& lay) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    BikeShapes g(b);
    const Vec3 up = torsoDir(lay);
    const float pitchDeg = lay.torsoPitch;
    const Color accent = spec.stockColor;
    const Color lower = sporty(spec.look.style) ? kLeather : kPants;
    // Hips and chest.
    g.use(0, lower).blob({0, 0.02f, -0.02f}, {0.17f, 0.1f, 0.13f});
    g.use(0, kJacket).blob(up * 0.3f, {0.2f, 0.25f, 0.13f}, Quat::euler(pitchDeg, 0, 0), 10, 6);
    g.use(0, accent).blob(up * 0.38f + Vec3{0, 0, -0.015f}, {0.205f, 0.08f, 0.125f},
                          Quat::euler(pitchDeg, 0, 0), 10, 4);
    // Arms from the shoulders to the grips (grips are given in bike space).
    const Vec3 shoulder = up * 0.48f;
    g.mirrored([&](float side) {
        // The shoulder is in the hip frame, so the grip has lay.hip taken off before the solve.
        // The hint sends the elbow outwards, down and back.
        Vec3 s0 = shoulder + Vec3{side * 0.19f, 0, 0};
        Vec3 grip = Vec3{side * lay.grip.x * 0.92f, lay.grip.y, lay.grip.z} - lay.hip;
        Vec3 elbow = bendPoint(s0, grip, 0.3f, 0.3f, {side * 0.9f, -0.6f, -0.4f});
        g.use(0, accent);
        g.builder().place(s0);
        g.builder().sphere(0.065f, 8, 4);
        g.use(0, kJacket);
        limb(g, s0, elbow, grip, 0.058f, 0.048f);
        g.use(0, kGlove).blob(grip, {0.045f, 0.04f, 0.05f});
    });
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> RiderMesh::head(const BikeSpec& spec) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    BikeShapes g(b);
    const bool open =
        spec.look.style == BikeStyle::Cruiser || spec.look.style == BikeStyle::Scooter;
    // Neck, shell, chin bar.
    g.use(0, Color::hex(0x1E2024)).taper({0, 0, 0}, {0, 0.08f, 0}, 0.05f, 0.05f, 6);
    g.use(0, Color::white()).blob({0, 0.16f, 0}, {0.135f, 0.14f, 0.15f}, Quat::identity(), 12, 8);
    // No use() here: the chin bar takes submesh 0 and white from the shell above.
    if (!open) g.blob({0, 0.08f, 0.07f}, {0.11f, 0.06f, 0.09f});
    if (spec.crossBike || spec.look.style == BikeStyle::Supermoto)  // peak
        g.block({0, 0.27f, 0.12f}, {0.18f, 0.015f, 0.12f}, Quat::euler(-15, 0, 0));
    // Visor (tinted glass material).
    g.use(1, Color::white())
        .blob({0, 0.15f, 0.085f}, {0.115f, 0.06f, 0.08f}, Quat::identity(), 10, 5);
    b.finish();
    return mesh;
}

std::shared_ptr<Mesh> RiderMesh::leg(const BikeSpec& spec, const BikeLayout& lay, float side) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    BikeShapes g(b);
    const Color lower = sporty(spec.look.style) ? kLeather : kPants;
    const Vec3 hipJoint{side * 0.1f, 0, 0};
    // The foot sits 0.04 above the peg and slightly outside it. It is relative to the hip centre,
    // so hipJoint is subtracted wherever the leg's own frame is needed.
    const Vec3 foot = Vec3{side * (lay.peg.x + 0.01f), lay.peg.y + 0.04f, lay.peg.z} - lay.hip;
    const Vec3 knee = bendPoint({}, foot - hipJoint, 0.44f, 0.46f, {side * 0.35f, 0.4f, 1});
    // The mesh is in the leg's own frame (origin at the hip joint).
    g.use(0, lower);
    limb(g, {}, knee, foot - hipJoint, 0.075f, 0.058f);
    g.use(0, kGlove).block(foot - hipJoint + Vec3{0, -0.02f, 0.05f}, {0.09f, 0.08f, 0.22f});
    b.finish();
    return mesh;
}

}  // namespace mc
