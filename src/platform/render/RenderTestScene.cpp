// The "RenderTest" scene builder.
#include "platform/render/RenderTestScene.h"

#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Application.h"
#include "platform/render/AmbientOcclusion.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTestLabel.h"
#include "platform/render/Texture.h"

namespace mc {

namespace {

// Fills the current scene with lit shapes, lamps, projectors, smoke, two cameras and a label. The
// local helpers build on each other: material() makes a new material per call, shape() turns a
// mesh-building callback into a node with a renderer, and lamp() combines both with a light and a
// flare. buildRenderTestScene() sets the shared RenderSettings before it creates nodes, and passes
// one texture from the second camera to the label. Registering only stores the builder under its
// scene name.
std::shared_ptr<Material> material(const char* shader, Color c, float gloss = 0.3f,
                                   float metal = 0) {
    auto m = std::make_shared<Material>(shader);
    m->setColor(c);
    m->setFloat("_Glossiness", gloss);
    m->setFloat("_Metallic", metal);
    return m;
}

// Runs the callback on an empty mesh, closes it with finish() and hangs it on a new node at pos.
// The renderer shares ownership of the mesh, so it outlives this call. One material is enough for
// a mesh with several submeshes, because SceneCollector falls back to the last material in the
// list. The returned node lets lamp() add more components.
Node* shape(const char* name, Vec3 pos, const std::shared_ptr<Material>& mat,
            const std::function<void(MeshBuilder&)>& build) {
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    build(b);
    b.finish();
    Node* n = Node::create(name);
    n->transform().setPosition(pos);
    auto* r = n->addComponent<MeshRenderer>();
    r->mesh = mesh;
    r->materials = {mat};
    return n;
}

std::shared_ptr<Texture> groundTexture() {
    // Asphalt tiles with lighter joints.
    const int n = 128;
    auto t = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Tiles are 32 pixels wide and the first two pixels of each are joint: x = 33 gives 1
            // and is joint, x = 34 gives 2 and is not. The texture holds 4 by 4 tiles, an even
            // number, so the light and dark pattern continues unbroken when the texture repeats.
            bool joint = (x % 32) < 2 || (y % 32) < 2;
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            float v = joint ? 0.78f : (dark ? 0.36f : 0.44f);
            // The unsigned factors make large products wrap instead of overflowing. The remainder
            // is 0 to 16, so the noise lies between 0 and 0.04 and is the same on every run.
            float noise = static_cast<float>((x * 73856093u ^ y * 19349663u) % 17) / 400.0f;
            t->setPixel(x, y, Color(v + noise, v + noise, v * 1.05f + noise, 1));
        }
    return t;
}

// One glow colour goes to the head's material, its point light and its flare. Light and flare are
// components of the head node, so they sit 4.1 above base.
void lamp(Vec3 base, Color glow) {
    shape("LampPost", base + Vec3{0, 2, 0}, material("Standard", Color::hex(0x3a3f47), 0.6f, 0.5f),
          [](MeshBuilder& b) { b.cylinder(0.08f, 4, 8); });
    Node* head = shape("LampHead", base + Vec3{0, 4.1f, 0}, material("SelfIllumin", glow, 0.2f),
                       [](MeshBuilder& b) { b.sphere(0.25f, 12, 8); });
    // This material belongs to this lamp alone, since material() returned a new one, so the change
    // does not reach other lamps.
    head->getComponent<MeshRenderer>()->materials[0]->setFloat("_Intensity", 1.5f);
    auto* l = head->addComponent<Light>();
    l->type = Light::Type::Point;
    l->color = glow;
    l->intensity = 2.0f;
    l->range = 9.0f;
    auto* f = head->addComponent<LensFlare>();
    f->color = glow;
    f->brightness = 0.8f;
}

}  // namespace

void buildRenderTestScene() {
    // These settings are static and outlive a scene, so values from an earlier scene would carry
    // over without the reset. It has to come before the overrides below.
    RenderSettings::reset();
    RenderSettings::ambientLight = Color(0.38f, 0.42f, 0.50f, 1);
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 40;
    RenderSettings::fogEndDistance = 160;

    Node* camNode = Node::create("Main Camera");
    camNode->setTag("MainCamera");
    camNode->transform().setPosition({0, 5.5f, -13});
    camNode->transform().lookAt({0, 1, 0});
    auto* cam = camNode->addComponent<Camera>();
    cam->farClip = 300;
    camNode->addComponent<AmbientOcclusion>();  // drawn at the high graphics level

    // A second camera looking back at the shapes into a render target, shown by the label.
    auto mirror = std::make_shared<Texture>(320, 180);
    mirror->renderTarget = true;
    Node* mirrorNode = Node::create("MirrorCamera");
    mirrorNode->transform().setPosition({0, 4, 10});
    mirrorNode->transform().lookAt({0, 1, 0});
    auto* mcam = mirrorNode->addComponent<Camera>();
    // gather() sorts cameras by ascending depth, so this one is drawn before any camera with depth
    // 0 or more.
    mcam->depth = -1;
    // This also pulls the fog in for this camera: SceneCollector::view ends it at min(160, 60) =
    // 60 and starts it at min(40, 36) = 36.
    mcam->farClip = 60;
    mcam->targetTexture = mirror;

    Node* sunNode = Node::create("Sun");
    sunNode->transform().setEulerAngles({50, -35, 0});
    auto* sun = sunNode->addComponent<Light>();
    sun->type = Light::Type::Directional;
    sun->color = Color(1.0f, 0.95f, 0.85f, 1);
    sun->intensity = 1.1f;
    sun->shadows = true;
    // Names the sun outright, so gather() does not have to fall back to the first directional
    // light it finds.
    RenderSettings::sun = sun;

    // Gloss 0.1 without metal still passes isMatte(), whose limit is inclusive; a slightly higher
    // gloss would not.
    auto groundMat = material("Standard", Color::white(), 0.1f);
    groundMat->setMainTexture(groundTexture());
    // The colour slot carries four plain numbers here, not a colour.
    groundMat->setColor("_MainTex_ST", Color(8, 8, 0, 0));
    shape("Ground", {0, 0, 0}, groundMat, [](MeshBuilder& b) { b.plane({80, 80}); });
    // A gentle hill from the height grid at the back.
    shape("Hill", {-20, 0, 18}, material("Standard", Color::hex(0x6f9a4a), 0.05f),
          [](MeshBuilder& b) {
              // The height peaks near x = 6, z = 6 at about 2.5 + 0.3 = 2.8. Past x = 12 the first
              // sine is negative while the second is still positive, so the surface dips below the
              // ground plane at y = 0 there.
              b.heightGrid(24, 12, 1.5f, [](int x, int z) {
                  return 2.5f * std::sin(x * 0.27f) * std::sin(z * 0.26f) + 0.3f;
              });
          });

    shape("RedBox", {-4, 1, 0}, material("Standard", Color::hex(0xd23c32), 0.5f),
          [](MeshBuilder& b) {
              b.box({2, 2, 2});
          });
    shape("BlueCylinder", {-0.8f, 1.25f, 2}, material("Standard", Color::hex(0x2f6fd0), 0.7f, 0.6f),
          [](MeshBuilder& b) { b.cylinder(0.9f, 2.5f, 20); });
    shape("GoldSphere", {2.5f, 1.1f, -0.5f},
          material("Standard", Color::hex(0xe0b040), 0.75f, 0.5f),
          [](MeshBuilder& b) { b.sphere(1.1f, 24, 16); });
    shape("Torus", {5.5f, 1.0f, 2.5f}, material("Standard", Color::hex(0x50c080), 0.4f),
          [](MeshBuilder& b) { b.place({}, Quat::euler(90, 0, 0)).torus(0.8f, 0.25f, 24, 10); });
    shape("Capsule", {-6.5f, 1.2f, 3.5f}, material("Standard", Color::hex(0xb060d0), 0.4f),
          [](MeshBuilder& b) { b.capsule(0.5f, 2.4f, 16, 6); });
    shape("Vase", {1.5f, 0, 4.5f}, material("Standard", Color::hex(0xe8e2d0), 0.6f),
          [](MeshBuilder& b) {
              b.lathe({{0.0f, 0}, {0.6f, 0}, {0.8f, 0.6f}, {0.45f, 1.6f}, {0.6f, 2.2f}}, 18);
          });
    shape("Star", {-2.5f, 0.3f, -3.5f}, material("Standard", Color::hex(0xf0f0f0), 0.3f),
          [](MeshBuilder& b) {
              std::vector<Vec2> star;
              for (int i = 0; i < 10; ++i) {
                  // Ten points 36 degrees apart alternate between radius 1 and 0.45, which makes
                  // five tips. Point 0 is the tip (1, 0) and point 1 the notch at about (0.36,
                  // 0.26).
                  float a = i * 3.14159265f / 5, r = i % 2 ? 0.45f : 1.0f;
                  star.push_back({r * std::cos(a), r * std::sin(a)});
              }
              b.place({}, Quat::euler(90, 0, 0)).color(Color::hex(0xf08030)).extrude(star, 0.3f);
          });

    // Blob shadow under the sphere and a cyan glow beside the torus, both projecting down.
    auto blob = std::make_shared<Material>("Projector/Multiply");
    blob->setColor(Color(0.2f, 0.2f, 0.2f, 0.9f));
    Node* shadowNode = Node::create("BlobShadow");
    shadowNode->transform().setPosition({2.5f, 3, -0.5f});
    shadowNode->transform().setEulerAngles({90, 0, 0});
    auto* pj = shadowNode->addComponent<Projector>();
    pj->orthographicSize = 1.6f;
    // From a height of 3, a far plane of 4 reaches down to y = -1, past the ground at y = 0.
    pj->farClipPlane = 4;
    pj->material = blob;
    auto glow = std::make_shared<Material>("Projector/Additive");
    glow->setColor(Color(0.1f, 0.9f, 1.0f, 1.0f));
    Node* glowNode = Node::create("LedGlow");
    glowNode->transform().setPosition({5.5f, 2, -2.5f});
    glowNode->transform().setEulerAngles({90, 0, 0});
    auto* gp = glowNode->addComponent<Projector>();
    gp->orthographicSize = 2.2f;
    gp->farClipPlane = 4;
    gp->material = glow;

    Node* smoke = Node::create("Smoke");
    smoke->transform().setPosition({-4, 2.1f, 0});
    // The emission cone points along +z, so this pitch turns it upwards.
    smoke->transform().setEulerAngles({-90, 0, 0});
    auto* ps = smoke->addComponent<ParticleSystem>();
    ps->startColor = Color(0.32f, 0.32f, 0.35f, 0.75f);
    ps->startSize = 0.7f;
    ps->startSpeed = 1.4f;
    ps->startLifetime = 2.5f;
    // 24 particles a second that live 2.5 seconds make about 60 alive at once. That stays under
    // the limit of 64 at the low graphics level, so the plume is not cut short at any level.
    ps->rateOverTime = 24;
    // Negative, so the smoke is pushed up instead of falling.
    ps->gravityModifier = -0.05f;
    ps->endSizeScale = 2.5f;
    ps->endAlphaScale = 0;

    lamp({-8, 0, 6}, Color(1.0f, 0.75f, 0.35f, 1));
    lamp({8, 0, 6}, Color(0.5f, 0.8f, 1.0f, 1));

    Node* label = Node::create("RenderTestLabel");
    auto* lb = label->addComponent<RenderTestLabel>();
    lb->subtitle = "Lit shapes, shadows, decals, particles, flares";
    lb->picture = mirror;
    // A quarter of the window width at 16:9, the shape of the 320 by 180 target. In a 1280 by 720
    // window the picture is 320 by 180 and starts at (936, 516), 24 pixels from the edges. It is
    // computed once here, so a later resize does not move it.
    const float pw = Application::screenWidth() * 0.25f, ph = pw * 9 / 16;
    lb->pictureRect = {Application::screenWidth() - pw - 24, Application::screenHeight() - ph - 24,
                       pw, ph};
}

void registerRenderTestScene() { SceneManager::registerScene("RenderTest", &buildRenderTestScene); }

}  // namespace mc
