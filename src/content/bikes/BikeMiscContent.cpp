// Camera rig, head light, off-road sound, sand dust and a test object (see BikeMiscContent.h).
#include "content/bikes/BikeMiscContent.h"

#include <memory>
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeVisuals.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/VehicleCamera.h"

namespace mc {

namespace {
// Builds small templates that are placed apart from the bike body: a camera rig, a light, a sound
// source, wheel dust and a test cube. Each builder creates a template root, adds components with
// their first values and returns the root, which regTemplate() wraps in a Template when the path
// is loaded. The sound and the dust start idle, with volume 0 or emission off, and stay so until a
// placed copy is switched on. The dust and the cube use materials from BikeMaterials, so those
// paths must be registered before these templates are loaded.
template <class F>
void regTemplate(const char* path, F make) {
    Resources::registerAsset(path, [make] { return std::make_shared<Template>(make()); });
}
}  // namespace

// The rig sits on the root and the camera on a child node. The camera's own field of view of 60
// lies inside the rig's range of 56 to 74, so keep it there if either changes.
Node* BikeMiscContent::drvCamera() {
    Node* root = Node::createTemplate("DrvCamera");
    auto* rig = root->addComponent<VehicleCamera>();
    rig->tpsHeight = 1.5f;
    rig->tpsDistance = 4.2f;
    rig->tpsLookHeight = 0.5f;
    rig->tpsMinimumFOV = 56;
    rig->tpsMaximumFOV = 74;
    Node* camNode = Node::create("Camera", root);
    camNode->setTag("MainCamera");
    auto* cam = camNode->addComponent<Camera>();
    cam->fieldOfView = 60;
    cam->nearClip = 0.1f;
    cam->farClip = 900;
    camNode->addComponent<AudioListener>();
    // This link is how the rig gets the camera it drives, so it has to follow the creation of the
    // child.
    rig->camera = cam;
    return root;
}

// The root is given no rotation, so the beam's direction comes from how the placed copy is turned.
Node* BikeMiscContent::headLight() {
    Node* root = Node::createTemplate("HeadLight");
    auto* light = root->addComponent<Light>();
    light->type = Light::Type::Spot;
    light->color = Color::hex(0xFFF1D0);
    light->intensity = 2.2f;
    light->range = 32;
    light->spotAngle = 55;
    return root;
}

Node* BikeMiscContent::offroadSound() {
    Node* root = Node::createTemplate("OffroadSound");
    auto* a = root->addComponent<AudioSource>();
    // The rolling clip comes from the sound content; without it the source stays silent.
    if (Resources::exists("Audios/Offroad")) a->clip = Resources::load<AudioClip>("Audios/Offroad");
    a->loop = true;
    // The source loops from the start but is inaudible until its volume is raised.
    a->volume = 0;
    a->spatial = true;
    return root;
}

Node* BikeMiscContent::sandParticles() {
    Node* root = Node::createTemplate("DrvWheelSandDefault");
    auto* ps = root->addComponent<ParticleSystem>();
    ps->startColor = Color(0.7f, 0.49f, 0.35f, 0.0f);
    ps->startSize = 0.7f;
    ps->startSpeed = 1.2f;
    ps->startLifetime = 1.4f;
    // A slightly negative value lets the sand drift upwards, while groundDust() uses a positive
    // one so that its puffs settle.
    ps->gravityModifier = -0.05f;
    ps->maxParticles = 120;
    ps->emissionEnabled = false;
    ps->rateOverTime = 0;
    // Emission follows distance and not time, so a standing wheel raises nothing. At 2.5 particles
    // per metre and a life of 1.4 seconds, the cap of 120 is reached at about 34 metres per
    // second.
    ps->rateOverDistance = 2.5f;
    ps->shapeAngle = 35;
    ps->shapeRadius = 0.15f;
    ps->endSizeScale = 3.0f;
    ps->endAlphaScale = 0.0f;
    ps->material = BikeMaterials::get(BikeMaterials::kDust);
    // The emitter cone points backwards and up, away from the rear wheel.
    root->transform().setLocalEulerAngles({-20, 180, 0});
    return root;
}

// The alpha in color is the puff's starting opacity, which fades to nothing over its life. For
// grass, 1.5 particles per metre over 0.8 seconds reach the cap of 60 at 50 metres per second.
Node* BikeMiscContent::groundDust(const char* name, Color color, float size, float perMetre) {
    // A thinner, shorter-lived puff than the sand dust: what a wheel throws up rolling on grass
    // or loose rock.
    Node* root = Node::createTemplate(name);
    auto* ps = root->addComponent<ParticleSystem>();
    ps->startColor = color;
    ps->startSize = size;
    ps->startSpeed = 1.6f;
    ps->startLifetime = 0.8f;
    ps->gravityModifier = 0.3f;
    ps->maxParticles = 60;
    ps->emissionEnabled = false;
    ps->rateOverTime = 0;
    ps->rateOverDistance = perMetre;
    ps->shapeAngle = 30;
    ps->shapeRadius = 0.1f;
    ps->endSizeScale = 2.0f;
    ps->endAlphaScale = 0.0f;
    ps->material = BikeMaterials::get(BikeMaterials::kDust);
    // The half turn points the cone backwards and the pitch lifts it, 10 degrees steeper than for
    // sand.
    root->transform().setLocalEulerAngles({-30, 180, 0});
    return root;
}

Node* BikeMiscContent::testObject() {
    Node* root = Node::createTemplate("TestObject");
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // Raising the unit cube by half its height puts its underside at the origin. The collider
    // below repeats this offset, so change both together.
    b.color(Color::hex(0xF2C94C)).place({0, 0.5f, 0});
    b.box({1, 1, 1});
    b.finish();
    BikeVisuals::addRenderer(root, mesh, {BikeMaterials::kTrim});
    auto* box = root->addComponent<BoxCollider>();
    box->center = {0, 0.5f, 0};
    return root;
}

// The builders are passed without being called. Grass and gravel need lambdas because
// regTemplate() calls its maker with no arguments.
void BikeMiscContent::registerAll() {
    regTemplate("DrvCamera", drvCamera);
    regTemplate("Misc/HeadLight", headLight);
    regTemplate("Misc/OffroadSound", offroadSound);
    regTemplate("Misc/DrvWheelSandDefault", sandParticles);
    regTemplate("Misc/TestObject", testObject);
    regTemplate(kGrassParticles, [] {
        return groundDust("DrvWheelGrass", Color(0.55f, 0.75f, 0.4f, 0.55f), 0.35f, 1.5f);
    });
    regTemplate(kGravelParticles, [] {
        return groundDust("DrvWheelGravel", Color(0.85f, 0.85f, 0.8f, 0.5f), 0.45f, 1.2f);
    });
}

}  // namespace mc
