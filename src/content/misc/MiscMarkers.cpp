// MiscMarkers: meshes and templates of the navigation arrow, speed booster and shop icons.
#include "content/misc/MiscMarkers.h"

#include <memory>
#include "content/misc/MiscMaterials.h"
#include "freeroam/NavArrow.h"
#include "freeroam/SpeedBooster.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/TweenPlayer.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace mc {

namespace {

constexpr Color kArrowFill = Color::hex(0xF5D33B);
constexpr Color kArrowEdge = Color::hex(0xE0562A);
constexpr Color kSignFace = Color::hex(0x2F7FD9);
constexpr Color kSignRim = Color::hex(0xF2F2EC);

void addRenderer(Node* n, std::shared_ptr<Mesh> mesh, const char* material, bool shadows) {
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->materials = {MiscMaterials::get(material)};
    r->castShadows = shadows;
    r->receiveShadows = shadows;
}

std::shared_ptr<Mesh> arrowMesh() {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.smooth(false);
    // Outline in the xy plane pointing +y; laid flat so the tip points along +z.
    const std::vector<Vec2> outline = {{-0.16f, -0.65f}, {0.16f, -0.65f}, {0.16f, 0.05f},
                                       {0.42f, 0.05f},   {0.0f, 0.65f},   {-0.42f, 0.05f},
                                       {-0.16f, 0.05f}};
    b.place({0, 0, 0}, Quat::euler(90, 0, 0)).color(kArrowFill);
    b.extrude(outline, 0.14f);
    // A darker keel under the arrow gives it depth when seen from the chase camera.
    std::vector<Vec2> keel;
    for (Vec2 p : outline) keel.push_back(p * 0.82f);
    b.place({0, -0.08f, 0}, Quat::euler(90, 0, 0)).color(kArrowEdge);
    b.extrude(keel, 0.06f);
    b.finish();
    return mesh;
}

// A spanner: handle bar with an open ring at each end, in the xy plane.
void spanner(MeshBuilder& b, float z) {
    const Quat tilt = Quat::euler(0, 0, 45);
    b.color(kSignRim);
    b.place({0, 0, z}, tilt);
    b.box({0.16f, 0.9f, 0.05f});
    for (float end : {-0.48f, 0.48f}) {
        b.place(tilt * Vec3{0, end, 0} + Vec3{0, 0, z}, tilt * Quat::euler(90, 0, 0));
        b.torus(0.14f, 0.05f, 12, 6);
    }
}

std::shared_ptr<Mesh> signMesh() {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // The disc faces ±z; the symbol sits on both faces.
    b.color(kSignRim).place({0, 0, 0}, Quat::euler(90, 0, 0));
    b.cylinder(0.82f, 0.12f, 24);
    b.color(kSignFace).place({0, 0, 0}, Quat::euler(90, 0, 0));
    b.cylinder(0.72f, 0.16f, 24);
    spanner(b, 0.1f);
    spanner(b, -0.1f);
    b.finish();
    return mesh;
}

}  // namespace

const std::vector<std::string>& MiscMarkers::shopIconNames() {
    static const std::vector<std::string> names = {"GarageIcon"};
    return names;
}

Node* MiscMarkers::navArrow() {
    Node* root = Node::createTemplate("NavArrow");
    root->addComponent<NavArrow>();
    Node* body = Node::create("Arrow", root);
    body->transform().setLocalScale({1.3f, 1.3f, 1.3f});
    addRenderer(body, arrowMesh(), MiscMaterials::kGlow, false);
    return root;
}

Node* MiscMarkers::speedBooster() {
    Node* root = Node::createTemplate("SpeedBooster");
    root->addComponent<SpeedBooster>();
    auto* rush = root->addComponent<AudioSource>();
    if (Resources::exists("Audios/Whoosh"))
        rush->clip = Resources::load<AudioClip>("Audios/Whoosh");
    rush->playOnAwake = true;
    rush->volume = 0.7f;
    return root;
}

Node* MiscMarkers::shopIcon(const std::string& name) {
    Node* root = Node::createTemplate(name);
    Node* sign = Node::create("Sign", root);
    sign->transform().setLocalPosition({0, 4.2f, 0});
    addRenderer(sign, signMesh(), MiscMaterials::kGlow, true);
    // One slow turn every six seconds, for ever.
    auto* spin = sign->addComponent<TweenRotation>();
    spin->spec.from = {0, 0, 0, 0};
    spin->spec.to = {0, 360, 0, 0};
    spin->spec.duration = 6;
    spin->spec.ease = Ease::Linear;
    spin->spec.loop = TweenLoop::Loop;
    spin->playOnEnable = true;
    return root;
}

}  // namespace mc
