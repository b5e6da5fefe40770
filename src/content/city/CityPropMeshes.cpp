// CityPropMeshes: shapes of the street furniture and pickups, in the city palette.
#include "content/city/CityPropMeshes.h"
#include "content/city/CityPalette.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace mc {

namespace {
// Builds street furniture and small props from boxes, cylinders and cones. Lamps, trees, benches,
// bins and hydrants are appended at a given position to builders the caller owns and finishes, so
// many of them share one mesh. The loose props go through make, which builds each around its own
// origin, and a function-local static hands out the same mesh on each call. Yaw is in degrees
// about the vertical axis, with +z as forward.
Quat yawRot(float yaw) { return Quat::euler(0, yaw, 0); }
Vec3 along(float yaw, Vec3 local) { return yawRot(yaw) * local; }

// Runs f on a fresh builder and finishes it before the mesh is returned, so the lambdas below must
// not call finish themselves.
template <class F>
std::shared_ptr<Mesh> make(F&& f) {
    auto m = std::make_shared<Mesh>();
    MeshBuilder b(*m);
    f(b);
    b.finish();
    return m;
}
}  // namespace

void CityPropMeshes::lamp(MeshBuilder& solid, MeshBuilder& glow, MeshBuilder& pool,
                          MeshBuilder& hull, Vec3 p, float yaw) {
    // The arm reaches over the road along the lamp's forward (+z turned by yaw).
    solid.color(palette::kPole).place(p + Vec3{0, 3.25f, 0}).box({0.18f, 6.5f, 0.18f});
    solid.place(p + Vec3{0, 6.45f, 0} + along(yaw, {0, 0, 0.9f}), yawRot(yaw))
        .box({0.12f, 0.12f, 1.8f});
    solid.color(palette::kLampHead)
        .place(p + Vec3{0, 6.35f, 0} + along(yaw, {0, 0, 1.7f}), yawRot(yaw))
        .box({0.35f, 0.15f, 0.6f});
    glow.color(palette::kLampGlow).place(lampHead(p, yaw), yawRot(yaw)).box({0.3f, 0.05f, 0.55f});
    // Subtracting p.y cancels the lamp's own height: a lamp standing on a kerb at y = 0.15 still
    // casts its pool at y = 0.04, just above the road.
    pool.color(palette::kLightPool)
        .place(p + Vec3{0, 0.04f - p.y, 0} + along(yaw, {0, 0, 2.2f}), yawRot(yaw))
        .plane({6.5f, 6.5f});
    hull.place(p + Vec3{0, 3.25f, 0}).box({0.3f, 6.5f, 0.3f});
}

Vec3 CityPropMeshes::lampHead(Vec3 p, float yaw) {
    // Shared by the glow box and the real light source, so both stay together. At 6.26 the thin
    // glow box pokes out just below the head, whose underside is at 6.275.
    return p + Vec3{0, 6.26f, 0} + along(yaw, {0, 0, 1.7f});
}

void CityPropMeshes::tree(MeshBuilder& solid, MeshBuilder& hull, Vec3 p, float yaw) {
    // Size varies with yaw, so the same plan gives the same trees: yaw 45 leaves remainder 3 and
    // scale 1.0, yaw 90 leaves 6 and scale 1.2. A negative yaw would give a negative remainder and
    // a scale below 0.8.
    float s = 0.8f + 0.4f * (static_cast<int>(yaw) % 7) / 6.0f;
    solid.smooth(false)
        .color(palette::kTrunk)
        .place(p + Vec3{0, 1.2f * s, 0})
        .cylinder(0.25f * s, 2.4f * s, 6);
    solid.color(yaw > 180 ? palette::kLeaves : palette::kGrassDark)
        .place(p + Vec3{0, 3.6f * s, 0}, yawRot(yaw));
    solid.cone(2.0f * s, 0.0f, 4.0f * s, 7);
    // Smoothing goes back on because the caller keeps using this builder for other props.
    solid.smooth(true);
    hull.place(p + Vec3{0, 1.5f, 0}).box({0.5f, 3.0f, 0.5f});
}

void CityPropMeshes::bench(MeshBuilder& solid, Vec3 p, float yaw) {
    solid.color(palette::kWood).place(p + Vec3{0, 0.45f, 0}, yawRot(yaw)).box({1.8f, 0.08f, 0.5f});
    solid.place(p + Vec3{0, 0.8f, 0} + along(yaw, {0, 0, -0.25f}), yawRot(yaw))
        .box({1.8f, 0.4f, 0.06f});
    solid.color(palette::kPole).place(p + Vec3{0, 0.22f, 0}, yawRot(yaw)).box({1.6f, 0.44f, 0.08f});
}

void CityPropMeshes::bin(MeshBuilder& solid, MeshBuilder& hull, Vec3 p) {
    solid.color(Color::hex(0x2E7D4F)).place(p + Vec3{0, 0.5f, 0}).cylinder(0.3f, 1.0f, 8);
    hull.place(p + Vec3{0, 0.5f, 0}).box({0.6f, 1.0f, 0.6f});
}

void CityPropMeshes::hydrant(MeshBuilder& solid, MeshBuilder& hull, Vec3 p) {
    solid.color(palette::kRed).place(p + Vec3{0, 0.4f, 0}).cylinder(0.15f, 0.8f, 8);
    // Rolled 90 degrees to lie across the body; at 0.5 long it sticks out past the 0.3 wide
    // collision box.
    solid.place(p + Vec3{0, 0.5f, 0}, Quat::euler(0, 0, 90)).cylinder(0.07f, 0.5f, 6);
    hull.place(p + Vec3{0, 0.4f, 0}).box({0.3f, 0.8f, 0.3f});
}

std::shared_ptr<Mesh> CityPropMeshes::cone() {
    static auto m = make([](MeshBuilder& b) {
        b.color(palette::kOrange).place({0, 0.04f, 0}).box({0.5f, 0.08f, 0.5f});
        b.place({0, 0.43f, 0}).cone(0.2f, 0.04f, 0.7f, 10);
        // The band must be wider than the cone behind it: at its lower edge, y = 0.39, the cone's
        // radius is about 0.129, against 0.135 here.
        b.color(palette::kMarkWhite).place({0, 0.45f, 0}).cylinder(0.135f, 0.12f, 10, false);
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::barrier() {
    static auto m = make([](MeshBuilder& b) {
        b.color(palette::kMarkWhite).place({0, 0.55f, 0}).box({2.0f, 0.5f, 0.6f});
        b.color(palette::kRed).place({0, 0.55f, 0.31f}).box({1.8f, 0.18f, 0.02f});
        b.color(palette::kConcrete).place({0, 0.15f, 0}).box({2.1f, 0.3f, 0.8f});
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::crate() {
    static auto m = make([](MeshBuilder& b) {
        // Centred on the origin, unlike the cone and barrier, so whoever places a crate must lift
        // it by 0.6.
        b.color(palette::kWood).box({1.2f, 1.2f, 1.2f});
        b.color(Color::hex(0x7F5530)).place({0, 0, 0.61f}).box({1.2f, 0.2f, 0.02f});
        b.place({0, 0, -0.61f}).box({1.2f, 0.2f, 0.02f});
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::coin() {
    static auto m = make([](MeshBuilder& b) {
        b.smooth(false)
            .color(palette::kCash)
            .place({}, Quat::euler(90, 0, 0))
            .cylinder(0.55f, 0.12f, 10);
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::diamond() {
    static auto m = make([](MeshBuilder& b) {
        b.smooth(false).color(palette::kDiamond).place({0, 0.35f, 0}).cone(0.6f, 0.0f, 0.7f, 6);
        // Flipped upside down, its wide end meets the upper cone's at y = 0, where both have
        // radius 0.6.
        b.place({0, -0.2f, 0}, Quat::euler(180, 0, 0)).cone(0.6f, 0.0f, 0.4f, 6);
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::barrel() {
    static auto m = make([](MeshBuilder& b) {
        b.color(palette::kRed).place({0, 0.6f, 0}).cylinder(0.4f, 1.2f, 10);
        b.color(palette::kMarkYellow).place({0, 0.6f, 0}).cylinder(0.41f, 0.25f, 10, false);
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::boostPad() {
    static auto m = make([](MeshBuilder& b) {
        b.color(palette::kBoost).place({0, 0.03f, 0}).box({4.0f, 0.06f, 8.0f});
        b.color(palette::kMarkWhite);
        // Three chevrons 2.5 apart, at z = -2.5, 0 and 2.5, are laid flat with their tips towards
        // +z, the pad's forward.
        for (int i = 0; i < 3; ++i)
            b.place({0, 0.07f, -2.5f + i * 2.5f}, Quat::euler(90, 0, 0))
                .extrude(
                    {{-1.2f, 0}, {0, 0.9f}, {1.2f, 0}, {1.2f, -0.5f}, {0, 0.4f}, {-1.2f, -0.5f}},
                    0.02f);
    });
    return m;
}

std::shared_ptr<Mesh> CityPropMeshes::mapScroll() {
    static auto m = make([](MeshBuilder& b) {
        b.color(Color::hex(0xF3E3B5)).place({}, Quat::euler(0, 0, 90)).cylinder(0.3f, 1.2f, 8);
        b.color(palette::kRed).place({0, 0, 0}).box({0.1f, 0.65f, 0.65f});
    });
    return m;
}

}  // namespace mc
