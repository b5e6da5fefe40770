// GarageRoom: meshes, colliders and lights of the garage set.
#include "garage/GarageRoom.h"
#include <functional>
#include <memory>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

namespace {

// Builds the garage set in code, with no model files: the pieces are nodes under one room node,
// with a mesh written by MeshBuilder and a plain material. shape does the common work of mesh,
// node and renderer, material fills in the surface values, and lamp adds a point light to a
// glowing box. build lays out the floor, walls, props and lights, then the podium, and returns the
// empty node above it where the bikes are placed. The podium and that node both derive from kStand
// and kPodium, so they move together when either constant changes.
constexpr float kPodium = 0.3f;  // height of the bike stand
// Where the stand is: under the camera rig's centre on the bike page, so every viewpoint
// circles the bike.
constexpr Vec3 kStand{-0.818f, 0, 0.5f};

std::shared_ptr<Material> material(Color c, float gloss, float metal = 0,
                                   const char* shader = "Standard") {
    // A new material comes out of each call. Pieces that should share one pass the same pointer,
    // as the four walls do, and a change to it then shows on all of them.
    auto m = std::make_shared<Material>(shader);
    m->setColor(c);
    m->setFloat("_Glossiness", gloss);
    m->setFloat("_Metallic", metal);
    return m;
}

Node* shape(const char* name, Node* parent, Vec3 pos, const std::shared_ptr<Material>& mat,
            const std::function<void(MeshBuilder&)>& build) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // The callback runs to its end inside this call, so the lambdas in build can capture its local
    // sizes by reference. finish has to follow it before the mesh goes to the renderer.
    build(b);
    b.finish();
    Node* n = Node::create(name, parent);
    n->transform().setLocalPosition(pos);
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = mesh;
    r->materials = {mat};
    return n;
}

void lamp(Node* room, Vec3 pos) {
    Node* l = shape("CeilingLamp", room, pos,
                    material(Color::hex(0xFFF6E0), 0.2f, 0, "SelfIllumin"), [](MeshBuilder& b) {
                        b.box({1.6f, 0.06f, 0.3f});
                    });
    // The glow strength is set afterwards because material fills in colour, gloss and metal alone.
    // Each lamp has its own material, so one could be dimmed without the others.
    l->getComponent<MeshRenderer>()->materials[0]->setFloat("_Intensity", 1.6f);
    auto* light = l->addComponent<Light>();
    light->type = Light::Type::Point;
    light->color = Color::hex(0xFFF1DC);
    light->intensity = 0.9f;
    light->range = 11;
}

}  // namespace

Node* GarageRoom::build() {
    Node* room = Node::create("GarageRoom");
    // Half sizes: the floor is 22 by 22 with its centre at the origin, and the walls stand at plus
    // and minus 11.
    const float halfW = 11, halfD = 11, height = 5.0f;
    // Floor: polished concrete with painted bays and the round stand in the middle.
    Node* floor =
        shape("Floor", room, {0, 0, 0}, material(Color::white(), 0.45f), [&](MeshBuilder& b) {
            b.color(Color::hex(0x5F666E)).plane({halfW * 2, halfD * 2});
            // The bay lines lie 0.004 above the floor plane; at the same height the two surfaces
            // would flicker against each other.
            b.color(Color::hex(0xE3B23C)).place({-3.2f, 0.004f, 0});
            b.plane({0.12f, 9});
            b.place({3.2f, 0.004f, 0});
            b.plane({0.12f, 9});
        });
    auto* ground = floor->addComponent<BoxCollider>();
    ground->size = {halfW * 2, 0.2f, halfD * 2};
    // The box is 0.2 thick and centred at -0.1, so its top face lies at 0, level with the visible
    // floor.
    ground->center = {0, -0.1f, 0};
    // Walls, ceiling and the roller door (behind the bike, open to the daylight).
    auto wall = material(Color::hex(0x5B6B7A), 0.15f);
    shape("WallBack", room, {0, height * 0.5f, halfD}, wall, [&](MeshBuilder& b) {
        b.box({halfW * 2, height, 0.2f});
    });
    shape("WallLeft", room, {-halfW, height * 0.5f, 0}, wall, [&](MeshBuilder& b) {
        b.box({0.2f, height, halfD * 2});
    });
    shape("WallRight", room, {halfW, height * 0.5f, 0}, wall, [&](MeshBuilder& b) {
        b.box({0.2f, height, halfD * 2});
    });
    shape("WallFront", room, {0, height * 0.5f, -halfD}, wall, [&](MeshBuilder& b) {
        // The two side panels cover x from 2.2 to 11 on either side, leaving a gap 4.4 wide. The
        // third box is centred at 2.5 + 1.2 = 3.7 and is 2.6 high, so it closes the gap from 2.4
        // up to 5 and leaves the doorway below open.
        b.color(Color::hex(0x5B6B7A)).place({-6.6f, 0, 0});
        b.box({8.8f, height, 0.2f});
        b.place({6.6f, 0, 0});
        b.box({8.8f, height, 0.2f});
        b.place({0, 1.2f, 0});
        b.box({4.4f, 2.6f, 0.2f});
    });
    shape("RollerDoor", room, {0, 2.4f, -halfD + 0.15f}, material(Color::hex(0xB8C0C8), 0.5f, 0.6f),
          [](MeshBuilder& b) {
              // The six slats sit between about 2.4 and 2.9, just in front of the wall above the
              // doorway, so the door looks rolled up and the opening stays free.
              for (int i = 0; i < 6; ++i) {
                  b.place({0, i * 0.1f, 0});
                  b.box({4.4f, 0.08f, 0.06f});
              }
          });
    shape("Ceiling", room, {0, height, 0}, material(Color::hex(0x3A424C), 0.1f),
          [&](MeshBuilder& b) {
              // The underside is at 4.95. The lamps hang at 4.92 and are 0.06 thick, so their tops
              // just touch it.
              b.box({halfW * 2, 0.1f, halfD * 2});
          });
    // A stripe along the walls at eye height.
    shape("WallStripe", room, {0, 1.1f, halfD - 0.12f}, material(Color::hex(0xE3B23C), 0.3f),
          [&](MeshBuilder& b) {
              b.box({halfW * 2, 0.18f, 0.04f});
          });
    // Work benches with tool boards, tyre stacks, a tool chest.
    auto bench = material(Color::hex(0x7A4E2D), 0.25f);
    auto steel = material(Color::hex(0xC0392B), 0.55f, 0.4f);
    auto rubber = material(Color::hex(0x1E2226), 0.2f);
    shape("WorkBench", room, {-4.8f, 0.45f, 9.9f}, bench, [](MeshBuilder& b) {
        b.box({3.2f, 0.9f, 0.9f});
        b.color(Color::hex(0x39424C)).place({0, 1.15f, 0.35f});
        b.box({3.0f, 1.2f, 0.05f});
    });
    shape("ToolChest", room, {5.4f, 0.55f, 9.6f}, steel, [](MeshBuilder& b) {
        b.box({1.2f, 1.1f, 0.7f});
        b.color(Color::hex(0xDADDE1));
        // The strips sit at -0.35, -0.11, 0.13 and 0.37 around the chest's middle, and at z -0.36
        // they stick out of its front face at -0.35.
        for (int i = 0; i < 4; ++i) {
            b.place({0, -0.35f + i * 0.24f, -0.36f});
            b.box({1.0f, 0.03f, 0.02f});
        }
    });
    for (int s = 0; s < 2; ++s)
        shape("TyreStack", room, {s == 0 ? -5.8f : 5.9f, 0, s == 0 ? -4.8f : -1.5f}, rubber,
              [](MeshBuilder& b) {
                  for (int i = 0; i < 4; ++i) {
                      b.place({0, 0.14f + i * 0.26f, 0}, Quat::euler(90, 0, 0));
                      b.torus(0.3f, 0.12f, 20, 8);
                  }
              });
    shape("Poster", room, {-halfW + 0.12f, 2.2f, -1.5f}, material(Color::hex(0x2F80ED), 0.2f),
          [](MeshBuilder& b) {
              b.box({0.02f, 1.2f, 1.8f});
          });
    shape("Poster", room, {halfW - 0.12f, 2.2f, 1.5f}, material(Color::hex(0xE74C3C), 0.2f),
          [](MeshBuilder& b) {
              b.box({0.02f, 1.2f, 1.8f});
          });
    // Ceiling lamps and the daylight through the door.
    for (float x : {-6.0f, 0.0f, 6.0f})
        for (float z : {-5.0f, 5.0f}) lamp(room, {x, height - 0.08f, z});
    Node* sun = Node::create("directionalLight", room);
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 0.6f;
    light->color = Color::hex(0xFFF4E0);
    light->shadows = true;
    // Pitched 48 degrees down and turned 20 degrees, the light travels towards positive z, which
    // is inwards from the door wall.
    sun->transform().setEulerAngles({48, 20, 0});
    // The bike stand: a round podium with a light ring.
    Node* podium = shape("Podium", room, {kStand.x, kPodium * 0.5f, kStand.z},
                         material(Color::white(), 0.6f, 0.2f), [](MeshBuilder& b) {
                             b.color(Color::hex(0x2C3138)).cylinder(2.0f, kPodium, 48);
                             b.color(Color::hex(0xE3B23C)).place({0, kPodium * 0.5f, 0});
                             b.torus(1.96f, 0.025f, 48, 6);
                         });
    auto* top = podium->addComponent<BoxCollider>();
    // A box stands in for the round podium. Its top is level with the mesh at 0.3 and its sides
    // reach 1.6 from the centre.
    top->size = {3.2f, kPodium, 3.2f};
    Node* stand = Node::create("carPosition", room);
    // The node sits 0.02 above the podium top, at 0.32. This is a world position, which equals the
    // local one while the room stays at the origin.
    stand->transform().setPosition({kStand.x, kPodium + 0.02f, kStand.z});
    return stand;
}

}  // namespace mc
