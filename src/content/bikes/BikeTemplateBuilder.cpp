// Drivable bike template and simple parts object (see BikeTemplateBuilder.h). Index: stock
// data; physics and controller; camera mounts and gauges; lights; sounds; assembly.
#include "content/bikes/BikeTemplateBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "content/bikes/BikeAnimation.h"
#include "content/bikes/BikeBodyMesh.h"
#include "content/bikes/BikeLayout.h"
#include "content/bikes/BikeMaterials.h"
#include "content/bikes/BikeMiscContent.h"
#include "content/bikes/BikeSpec.h"
#include "content/bikes/BikeVisuals.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/ShadowCastingEditor.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Projector.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/FrontLens.h"
#include "profile/LensFlaresArray.h"
#include "profile/PartKeeperSimple.h"
#include "profile/PartProperties.h"
#include "profile/RearLensFlare.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {

namespace {

// The engine loop that suits a kind of bike: a buzzing scooter, a thumping big twin, or a
// high-revving four for everything sporty.
std::string engineClipFor(const std::string& carType) {
    if (carType == "Scooter") return "Audios/EngineScooter";
    if (carType == "Cruiser" || carType == "Touring" || carType == "Classic")
        return "Audios/EngineCruiser";
    return "Audios/EngineSport";
}

constexpr float kRiderMass = 75;
constexpr float kCenterOfMassHeight = 0.55f;  // above the ground
constexpr float kWheelHalfTrack =
    0.03f;  // the wheel pairs sit this far either side of the centre line

std::vector<BikeTemplateBuilder::RootDecorator>& decorators() {
    static std::vector<BikeTemplateBuilder::RootDecorator> d;
    return d;
}

// ---- stock data ----
void stockData(StockCarProperties& p, const BikeSpec& s) {
    static_cast<StockCarData&>(p) = s;
    p.carID = s.id;
    p.stockFrontPositionX = -kWheelHalfTrack;
    p.stockRearPositionX = -kWheelHalfTrack;
}

// ---- physics and controller ----
struct Wheels {
    WheelCollider* colliders[4] = {};
    Node* nodes[4] = {};
};

Wheels wheelColliders(Node* root, const BikeSpec& s, const BikeLayout& L) {
    static const char* names[4] = {"frontWheelCollider", "WheelColliderFR", "rearWheelCollider",
                                   "WheelColliderRR"};
    const float travel = s.crossBike ? 0.22f : (s.look.style == BikeStyle::Scooter ? 0.09f : 0.13f);
    const float massShare = (s.weight + kRiderMass) / 4.0f;
    Wheels w;
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2;
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        Vec3 axle = front ? L.frontAxle : L.rearAxle;
        Node* n = Node::create(names[i], root);
        n->transform().setLocalPosition({side * kWheelHalfTrack, axle.y, axle.z});
        auto* wc = n->addComponent<WheelCollider>();
        wc->radius = front ? s.look.frontWheelRadius : s.look.rearWheelRadius;
        wc->suspensionDistance = travel;
        wc->center = {0, travel * 0.5f, 0};
        wc->mass = 12;
        wc->castWithoutRoll = true;
        const float k = massShare * (s.crossBike ? 160.0f : 260.0f);
        wc->suspensionSpring.spring = k;
        wc->suspensionSpring.damper = 2 * 0.45f * std::sqrt(k * massShare);
        wc->suspensionSpring.targetPosition = 0.5f;
        wc->forwardFriction.stiffness = 1.0f;
        // Tyre forces act at the height of the centre of mass: driving and braking hard neither
        // lift nor dive the bike over its ends.
        wc->forceAppPointDistance = kCenterOfMassHeight;
        wc->sidewaysFriction.stiffness = s.crossBike ? 0.9f : 1.05f;
        w.colliders[i] = wc;
        w.nodes[i] = n;
    }
    return w;
}

// The ground-friction table: asphalt, the dirt roads and the painted textures of the off-road
// terrain (0 sand, 1 grass, 2 rock, 3 dune sand). Terrain stiffness is further scaled by the
// bike's off-road ability in the handling rules.
void groundTable(VehicleController& vc) {
    auto entry = [](const char* surface, float fwd, float side, float slip, float damp,
                    const char* particles, const char* sound) {
        GroundFriction g;
        g.materialName = surface;
        g.forwardStiffness = fwd;
        g.sidewaysStiffness = side;
        g.slip = slip;
        g.damp = damp;
        g.particlesPath = particles;
        g.soundPath = sound;
        return g;
    };
    const char* terrain = "OffroadTerrain";
    vc.groundFrictions = {
        entry("Asphalt", 1.0f, 1.0f, 0.25f, 1.0f, "", ""),
        entry("DirtRoad", 0.85f, 0.78f, 0.3f, 0.9f, "", "Audios/Offroad"),
        entry(terrain, 0.65f, 0.58f, 0.35f, 0.8f, "", "Audios/Offroad"),  // sand
        entry(terrain, 0.8f, 0.72f, 0.3f, 0.9f, BikeMiscContent::kGrassParticles,
              "Audios/Offroad"),  // grass
        entry(terrain, 0.9f, 0.82f, 0.28f, 1.1f, BikeMiscContent::kGravelParticles,
              "Audios/Offroad"),                                         // rock
        entry(terrain, 0.55f, 0.5f, 0.4f, 0.75f, "", "Audios/Offroad"),  // dune sand
    };
    vc.terrainMaterialName = terrain;
    vc.useTerrainSplatMapForGroundFrictions = true;
    vc.terrainSplatMapIndex = {2, 3, 4, 5};
}

VehicleController* controller(Node* root, const BikeSpec& s, const Wheels& w, Node* chassis) {
    auto* vc = root->addComponent<VehicleController>();
    for (int i = 0; i < 4; ++i) vc->wheelColliders[i] = w.colliders[i];
    vc->frontWheelCollider = w.colliders[VehicleController::FrontLeft];
    vc->rearWheelCollider = w.colliders[VehicleController::RearLeft];
    vc->chassis = chassis;
    vc->driveLayout = DriveLayout::RWD;
    vc->engineTorque = s.stockTorque / 1.3f;
    vc->maxSpeed = s.stockTopSpeed;
    vc->maxEngineRPM = s.maxEngineRPM;
    vc->minEngineRPM = std::max(900.0f, s.maxEngineRPM * 0.12f);
    vc->steerAngle = s.steerAngle;
    // At riding speed a couple of degrees of bar already takes the tyres to their grip: full
    // lock narrows to that by 70 km/h, so a tap of the keys changes lane and a hold turns. The
    // stronger stability aid keeps a long hold a turn rather than a spin.
    vc->highspeedsteerAngle = s.steerAngle * 0.06f;
    vc->highspeedsteerAngleAtspeed = 70;
    vc->ESPStrength = 3;
    vc->steerHelperLinearVelStrength = s.stockHandling;
    vc->gearShiftingDelay = s.stockGearDelay;
    if (s.look.style == BikeStyle::Scooter)
        vc->gearRatios = {2.4f, 1.5f, 1.05f, 0.8f};
    else if (s.look.style == BikeStyle::Cruiser)
        vc->gearRatios = {2.3f, 1.6f, 1.25f, 1.0f, 0.82f};
    vc->brakeTorque = 5000;
    vc->handbrakeTorque = 3000;
    vc->skidAudioPitch = s.skidAudioPitch;
    vc->minEngineSoundPitch = 0.7f;
    vc->maxEngineSoundPitch = s.enginePitchBase;
    groundTable(*vc);
    return vc;
}

// Drive and rear grip sized so that the bike holds its top speed against the body drag the game
// gives every car (it grows with speed): in top gear near the red line the drive pushes more
// than the drag at top speed (by kMargin). The rear tyre can carry the push of the fully
// upgraded bike (every level of engine, transmission, turbo and tyres raises the top speed), so
// that each upgrade level is felt up to the last.
void sizeDrive(VehicleController& vc, const BikeSpec& s, const BikeLayout& L, Wheels& w) {
    constexpr float kMargin = 1.6f, kCurveNearTop = 0.75f, kGravity = 9.81f;
    constexpr float kMaxGrip = 4.0f;
    const float mass = s.weight + kRiderMass;
    // Top speed of every upgrade row at its last level (engine 4, transmission, turbo and tyres
    // 1 km/h per level).
    const float upgradedTop = vc.maxSpeed + float(TheManager::kMaxUpgradeLevel) * (4 + 1 + 1 + 1);
    const float dragAtUpgradedTop = TheManager::defaultRigidDrag * (upgradedTop / 3.6f) * mass;
    const float radius = s.look.rearWheelRadius;
    const float topRatio = vc.gearRatios.empty() ? 1.0f : vc.gearRatios.back();
    const float pushPerRatio = vc.engineTorque * topRatio * kCurveNearTop / std::max(radius, 0.05f);
    // The ratio carries the transmission row's extra top speed too (that row adds no torque).
    const float dragAtGearedTop = TheManager::defaultRigidDrag *
                                  ((vc.maxSpeed + float(TheManager::kMaxUpgradeLevel)) / 3.6f) * mass;
    vc.finalDriveRatio =
        std::max(1.0f, kMargin * dragAtGearedTop / std::max(pushPerRatio, 1.0f));
    // Weight on the rear pair (the centre of mass sits over z = 0 between the axles).
    const float span = std::max(L.frontAxle.z - L.rearAxle.z, 0.1f);
    const float rearLoad = mass * kGravity * std::clamp(L.frontAxle.z / span, 0.3f, 0.8f);
    const float grip = std::clamp(kMargin * dragAtUpgradedTop / rearLoad, 1.2f, kMaxGrip);
    for (int i : {VehicleController::RearLeft, VehicleController::RearRight}) {
        WheelFrictionCurve& f = w.colliders[i]->forwardFriction;
        f.extremumSlip = 0.3f;
        f.extremumValue = grip;
        f.asymptoteSlip = 0.9f;
        f.asymptoteValue = grip * 0.8f;
    }
}

void bodyPhysics(Node* root, const BikeSpec& s, const BikeLayout& L) {
    auto* rb = root->addComponent<Rigidbody>();
    rb->setMass(s.weight + kRiderMass);
    rb->setDrag(TheManager::defaultRigidDrag);  // what the handling rules give it in the game
    rb->setCenterOfMass({0, kCenterOfMassHeight, 0});
    rb->setAngularDrag(0.6f);
    rb->setInterpolation(RigidbodyInterpolation::Interpolate);
    rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    Node* body = Node::create("BodyCollider", root);
    auto* box = body->addComponent<BoxCollider>();
    const float bottom = std::min(L.swingPivot.y - 0.12f, 0.26f);
    const float top = L.seatFront.y + 0.05f;
    box->size = {0.42f, top - bottom, L.length * 0.8f};
    box->center = {0, (top + bottom) * 0.5f, (L.frontAxle.z + L.rearAxle.z) * 0.5f};
    Node* rider = Node::create("RiderCollider", root);
    auto* cap = rider->addComponent<CapsuleCollider>();
    cap->radius = 0.2f;
    cap->height = 0.75f;
    cap->center = L.hip + Vec3{0, 0.35f, 0.05f};
}

// ---- camera mounts and gauges ----
Node* needleGauge(Node* root, const char* name, Vec3 pos) {
    Node* g = Node::create(name, root);
    g->transform().setLocalPosition(pos);
    g->transform().setLocalEulerAngles({-50, 0, 0});  // face up and back towards the rider
    Node* needle = Node::create("Needle", g);
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color::hex(0xF24C3D)).place({0, 0.028f, 0.015f});
    b.box({0.005f, 0.003f, 0.03f});
    b.finish();
    BikeVisuals::addRenderer(needle, mesh, {BikeMaterials::kTrim});
    return g;
}

// ---- lights ----
LensFlare* flare(Node* group, const char* name, Vec3 pos, Color c, float brightness, bool front) {
    Node* n = Node::create(name, group);
    n->transform().setLocalPosition(pos - group->transform().localPosition());
    auto* lf = n->addComponent<LensFlare>();
    lf->color = c;
    lf->brightness = brightness;
    if (front)
        n->addComponent<FrontLens>()->lf = lf;
    else
        n->addComponent<RearLensFlare>()->lf = lf;
    return lf;
}

void lights(Node* root, LensFlaresArray& arr, const BikeSpec& s, const BikeLayout& L) {
    const bool faired = s.look.style == BikeStyle::Sport || s.look.style == BikeStyle::Touring;
    auto group = [&](const char* name, Vec3 at) {
        Node* g = Node::create(name, root);
        g->transform().setLocalPosition(at);
        return g;
    };
    Vec3 head = faired ? L.headTop + Vec3{0, -0.1f, 0.42f} : L.headLamp + Vec3{0, 0, 0.07f};
    if (s.look.style == BikeStyle::Scooter) head = L.headTop + Vec3{0, -0.12f, 0.12f};
    Vec3 tail = L.tailLamp + Vec3{0, 0, -0.04f};
    if (s.look.style == BikeStyle::Cruiser || s.look.style == BikeStyle::Cafe)
        tail = L.rearAxle + Vec3{0, s.look.rearWheelRadius + 0.08f, -0.32f};
    if (s.look.style == BikeStyle::Scooter) tail = {0, L.seatRear.y - 0.12f, L.tailEnd.z - 0.06f};

    Node* headG = group("headlights", head);
    if (faired) {
        flare(headG, "LensFlareL", head + Vec3{-0.07f, 0, 0}, s.stockFrontLightColor, 1.0f, true);
        flare(headG, "LensFlareR", head + Vec3{0.07f, 0, 0}, s.stockFrontLightColor, 1.0f, true);
    } else {
        flare(headG, "LensFlare", head, s.stockFrontLightColor, 1.0f, true);
    }
    Node* brake = group("brakelights", tail);
    flare(brake, "LensFlare", tail, s.stockRearLightColor, 0.9f, false);
    Node* back = group("backlights", tail);
    flare(back, "LensFlare", tail, s.stockRearLightColor * 0.8f, 0.45f, false);
    Node* reverse = group("reverselights", tail + Vec3{0, -0.06f, 0});
    flare(reverse, "LensFlare", tail + Vec3{0, -0.06f, 0}, Color::white(), 0.6f, false);
    Node* ind = group("indicators", {});
    const Color amber = Color::hex(0xFFA31A);
    flare(ind, "LensFlareFL", L.headTop + Vec3{-0.14f, -0.06f, 0.13f}, amber, 0.6f, true);
    flare(ind, "LensFlareFR", L.headTop + Vec3{0.14f, -0.06f, 0.13f}, amber, 0.6f, true);
    flare(ind, "LensFlareRL", tail + Vec3{-0.13f, -0.04f, 0}, amber, 0.6f, false);
    flare(ind, "LensFlareRR", tail + Vec3{0.13f, -0.04f, 0}, amber, 0.6f, false);
    // Nitro: a blue flare and a small blue light at each silencer's end, hidden until a burst.
    Node* nos = group("nosLightEffectParent", {});
    const Color nitroBlue = Color::hex(0x4FA8FF);
    int tipIndex = 0;
    for (Vec3 tip : BikeBodyMesh::exhaustTips(s, L)) {
        const Vec3 out = tip + Vec3{0, 0, -0.06f};
        flare(nos, tipIndex == 0 ? "NosFlare" : "NosFlare2", out, nitroBlue, 1.3f, false);
        Node* glow = Node::create(tipIndex == 0 ? "NosLight" : "NosLight2", nos);
        glow->transform().setLocalPosition(out + Vec3{0, 0, -0.2f});
        auto* light = glow->addComponent<Light>();
        light->type = Light::Type::Point;
        light->color = nitroBlue;
        light->intensity = 2.5f;
        light->range = 3.0f;
        ++tipIndex;
    }
    nos->setActive(false);
    arr.headlights = headG;
    arr.brakelights = brake;
    arr.backlights = back;
    arr.reverselights = reverse;
    arr.indicators = ind;
}

// ---- sounds ----
AudioSource* sound(Node* root, const char* name, const char* clipPath, float volume) {
    Node* n = Node::create(name, root);
    auto* a = n->addComponent<AudioSource>();
    if (Resources::exists(clipPath)) a->clip = Resources::load<AudioClip>(clipPath);
    a->loop = true;
    a->volume = volume;
    a->spatial = true;
    return a;
}

}  // namespace

void BikeTemplateBuilder::addRootDecorator(RootDecorator d) {
    decorators().push_back(std::move(d));
}

Node* BikeTemplateBuilder::buildCar(const BikeSpec& s) {
    const BikeLayout L = BikeLayout::compute(s);
    Node* root = Node::createTemplate(s.id + "_Car");
    stockData(*root->addComponent<StockCarProperties>(), s);
    // The model's display name (the garage's showroom shows it).
    auto* model = root->addComponent<PartProperties>();
    model->partNo = s.id;
    model->name = s.name;
    model->price = s.price;
    auto* keeper = root->addComponent<CarKeeper>();
    auto* parts = root->addComponent<PartKeeperSimple>();
    auto* flares = root->addComponent<LensFlaresArray>();

    BikeVisualNodes v = BikeVisuals::build(root, s, L);
    parts->partsParentPosition = v.body;
    for (Node* wp : v.wheelPositions) parts->wheelPositions.push_back(wp);
    parts->roofScoopPosition = v.roofScoop;

    bodyPhysics(root, s, L);
    Wheels w = wheelColliders(root, s, L);
    VehicleController* vc = controller(root, s, w, v.body);
    sizeDrive(*vc, s, L, w);
    v.animation->vehicle = vc;
    v.animation->frontCollider = w.colliders[0];
    v.animation->rearCollider = w.colliders[2];

    Node* target = Node::create("c", root);
    target->transform().setLocalPosition({0, 1.05f, 0});

    // Camera mounts: over the dash (wheel view) and at the rider's eyes on a spring (first
    // person); the spring's connected anchor is worked out from the placement when it starts.
    // The game puts its camera kMountToCamera ahead of a mount, so each mount sits that far
    // behind the point the view is seen from.
    const Vec3 kMountToCamera{0, 0, 3};
    Node* hood = Node::create("hoodCameraTransform", root);
    hood->transform().setLocalPosition(L.headTop + Vec3{0, 0.22f, -0.1f} - kMountToCamera);
    Node* inside = Node::create("insideCameraTransform", root);
    inside->transform().setLocalPosition(L.hip + Vec3{0, 0.78f, 0.12f + L.torsoPitch * 0.006f} -
                                         kMountToCamera);
    auto* mountBody = inside->addComponent<Rigidbody>();
    mountBody->setMass(1);
    mountBody->setUseGravity(false);
    mountBody->setDrag(1);
    mountBody->setAngularDrag(5);
    mountBody->setInterpolation(RigidbodyInterpolation::Interpolate);
    auto* joint = inside->addComponent<SpringJoint>();
    joint->connectedBody = root->getComponent<Rigidbody>();
    joint->autoConfigureConnectedAnchor = true;
    joint->spring = 2500;
    joint->damper = 60;

    Node* shadow = Node::create("shadowProjector", root);
    shadow->transform().setLocalPosition({0, 3, (L.frontAxle.z + L.rearAxle.z) * 0.5f});
    shadow->transform().setLocalEulerAngles({90, 0, 0});
    auto* proj = shadow->addComponent<Projector>();
    proj->orthographic = true;
    proj->orthographicSize = L.length * 0.55f;
    proj->aspectRatio = 0.9f / (2 * proj->orthographicSize);
    proj->farClipPlane = 5;
    proj->material = BikeMaterials::get(BikeMaterials::kBlobShadow);

    Node* speed = needleGauge(root, "speedArrow", L.dash + Vec3{-0.05f, 0.03f, 0});
    Node* rpm = needleGauge(root, "rpmArrow", L.dash + Vec3{0.05f, 0.03f, 0});
    lights(root, *flares, s, L);
    // The drive applies this once: every part, the ones fitted later included, casts a shadow.
    auto* shadowSetUp = root->addComponent<ShadowCastingEditor>();
    shadowSetUp->editCastingShadows = true;
    shadowSetUp->castShadows = true;

    const std::string engineClip = engineClipFor(s.carType);
    vc->engineSound = sound(root, "EngineSound", engineClip.c_str(), 0.8f);
    vc->skidSound = sound(root, "SkidSound", "Audios/Skid", 0.0f);
    vc->engineClipPath = engineClip;
    vc->skidClipPath = "Audios/Skid";
    vc->turboClipPath = "Audios/TurboWhistle";
    vc->nosClipPath = "Audios/NitroLoop";
    vc->nosStartClipPath = "Audios/NitroStart";

    keeper->hoodCameraTransform = hood;
    keeper->insideCameraTransform = inside;
    keeper->wheelTransforms = v.wheels;
    keeper->shadowProjector = shadow;
    keeper->skidAudioPitch = s.skidAudioPitch;
    keeper->updateEnginePitch = true;
    for (int level = 0; level <= 20; ++level)
        keeper->enginePitch.push_back(s.enginePitchBase + s.enginePitchPerLevel * level);
    keeper->frontWheelCollider = w.nodes[0];
    keeper->rearWheelCollider = w.nodes[2];
    keeper->frontWheelTransform = v.frontWheel;
    keeper->rearWheelTransform = v.rearWheel;
    keeper->frontSteerParent = v.frontSteer;
    keeper->headLightSteer = s.headLightSteer;
    keeper->speedArrow = speed;
    keeper->rpmArrow = rpm;
    keeper->riderHead = v.riderHead;

    for (auto& d : decorators()) d(*root, s);
    return root;
}

Node* BikeTemplateBuilder::buildPartsSimple(const BikeSpec& s) {
    const BikeLayout L = BikeLayout::compute(s);
    Node* root = Node::createTemplate(s.id + "_PartsSimple");
    auto* parts = root->addComponent<PartKeeperSimple>();
    BikeVisualNodes v = BikeVisuals::build(root, s, L);
    parts->partsParentPosition = v.body;
    for (Node* wp : v.wheelPositions) parts->wheelPositions.push_back(wp);
    parts->roofScoopPosition = v.roofScoop;
    return root;
}

}  // namespace mc
