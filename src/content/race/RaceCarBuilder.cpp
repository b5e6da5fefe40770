// RaceCarBuilder: physics, engine settings, wheels, lamps, interior and camera points.
#include "content/race/RaceCarBuilder.h"
#include <memory>
#include "content/city/CityNodes.h"
#include "content/misc/MiscMaterials.h"
#include "content/race/RaceCarShapes.h"
#include "content/race/RaceCarSpec.h"
#include "content/race/RaceMaterials.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "racing/AiControl.h"
#include "racing/CarEngine.h"
#include "racing/TrackManager.h"
#include "racing/WheelEffects.h"

namespace mc {

namespace {

using L = RaceCarLayout;
// Suspension travel, handed to the wheel colliders and to CarEngine's _suspensionRange alike so
// that both work with the same figure.
constexpr float kSuspension = 0.12f;
// The collider origin sits half the travel above the wheel centre: 0.34 + 0.06 = 0.40. A wheel
// hanging 0.06 below it has its centre at 0.34, so the tyre just touches y 0.
constexpr float kColliderHeight = L::kWheelRadius + kSuspension * 0.5f;

Node* meshChild(Node* parent, const std::string& name, std::shared_ptr<Mesh> mesh, const char* mat,
                bool shadows = true) {
    return CityNodes::meshNode(parent, name, std::move(mesh), RaceMaterials::get(mat), shadows);
}

// Builds one wheel in three parts (collider, effects, model) and stores all three in the CarEngine
// fields for that corner. The index order is front right, front left, rear right, rear left; the
// name tables hold four entries, so index must be 0 to 3.
void wheel(Node* root, CarEngine& car, int index, Color rim) {
    static const char* const suffix[] = {"Fr", "Fl", "Rr", "Rl"};
    static const char* const model[] = {"_FRWheel", "_FLWheel", "_RRWheel", "_RLWheel"};
    // Even indices lie on the right and the first two at the front: index 3 gives x = -0.81 and z
    // = -1.3, the rear left corner.
    const float x = (index % 2 == 0 ? 0.5f : -0.5f) * L::kTrack;
    const float z = (index < 2 ? 0.5f : -0.5f) * L::kWheelBase;
    Node* colNode = CityNodes::child(root, std::string("_wheelCollider_") + suffix[index],
                                     {x, kColliderHeight, z});
    auto* wc = colNode->addComponent<WheelCollider>();
    wc->radius = L::kWheelRadius;
    wc->suspensionDistance = kSuspension;
    wc->configureVehicleSubsteps(5.0f, 4, 1);
    // The effects hang under the collider node and not under the wheel model, so they do not
    // inherit any turning given to the model.
    Node* fxNode = CityNodes::child(colNode, std::string("_wheelEffects_") + suffix[index]);
    auto* fx = fxNode->addComponent<WheelEffects>();
    fx->wheel = wc;
    auto* smoke = fxNode->addComponent<ParticleSystem>();
    // Playback, emission and looping all start off, so a newly made car gives no smoke;
    // WheelEffects gets the pointer to the system below.
    smoke->playOnAwake = false;
    smoke->emissionEnabled = false;
    smoke->looping = false;
    smoke->startLifetime = 1.4f;
    smoke->startSize = 0.7f;
    smoke->endSizeScale = 4;
    smoke->endAlphaScale = 0;
    smoke->startSpeed = 0.8f;
    smoke->startColor = Color(0.85f, 0.85f, 0.85f, 0.5f);
    smoke->maxParticles = 60;
    smoke->material = Resources::load<Material>(MiscMaterials::kSmoke);
    fx->skidSmoke = smoke;
    auto* sound = fxNode->addComponent<AudioSource>();
    sound->clip = Resources::load<AudioClip>("Audios/Skid");
    sound->loop = true;
    sound->spatial = true;
    sound->volume = 0.6f;
    fx->skidSound = sound;
    // The model is a child of the root, not of the collider, and starts at the wheel radius (0.34)
    // instead of the collider's 0.40.
    Node* m = meshChild(root, model[index], RaceCarShapes::wheel(rim), RaceMaterials::kPaint);
    m->transform().setLocalPosition({x, L::kWheelRadius, z});
    switch (index) {
        case 0: car._FRWheel = m, car._wheelCollider_Fr = wc, car._wheelEffects_Fr = fx; break;
        case 1: car._FLWheel = m, car._wheelCollider_Fl = wc, car._wheelEffects_Fl = fx; break;
        case 2: car._RRWheel = m, car._wheelCollider_Rr = wc, car._wheelEffects_Rr = fx; break;
        default: car._RLWheel = m, car._wheelCollider_Rl = wc, car._wheelEffects_Rl = fx; break;
    }
}

// Places both interiors and the moving instruments from the style's eye point. The offsets here
// and those in interiorHi belong together: change one without the other and the needles leave
// their gauge faces.
void interior(Node* root, CarEngine& car, const RaceCarSpec& spec) {
    const Vec3 eye = RaceCarShapes::eye(spec.style);
    Node* low = meshChild(root, "interiorLow", RaceCarShapes::interiorLow(eye), RaceMaterials::kVertexLit);
    (void)low;
    Node* hi = meshChild(root, "interiorHi", RaceCarShapes::interiorHi(eye), RaceMaterials::kVertexLit,
                         false);
    // The needles and the steering wheel are children of this node, so switching it on or off
    // takes the whole detailed cockpit with it. The simple interior stays active.
    hi->setActive(false);
    // The gauge faces in interiorHi are centred 0.72 ahead of the eye and 0.15 to either side;
    // 0.70 puts the needles 2 cm nearer the driver.
    const Vec3 face = {eye.x, eye.y - 0.11f, eye.z + 0.70f};
    Node* speed = meshChild(hi, "SpeedNeedle", RaceCarShapes::needle(), RaceMaterials::kGlow, false);
    speed->transform().setLocalPosition(face + Vec3{-0.15f, 0, 0});
    // The z angle of 120 equals the first value of the needle's rotate range, so the needle starts
    // at that end of its 240 degree sweep.
    speed->transform().setLocalRotation(Quat::euler(10, 180, 120));
    Node* rpm = meshChild(hi, "RpmNeedle", RaceCarShapes::needle(), RaceMaterials::kGlow, false);
    rpm->transform().setLocalPosition(face + Vec3{0.15f, 0, 0});
    rpm->transform().setLocalRotation(Quat::euler(10, 180, 120));
    car.SpeedNeedle = speed;
    car.RpmNeedle = rpm;
    car.SpeedNeedleRotateRange = {120, -120};
    car.RpmNeedleRotateRange = {120, -120};
    car._NeedleSmoothing = 6;
    Node* sw = meshChild(hi, "steeringWheel", RaceCarShapes::steeringWheel(), RaceMaterials::kVertexLit,
                         false);
    sw->transform().setLocalPosition({eye.x, eye.y - 0.24f, eye.z + 0.5f});
    sw->transform().setLocalRotation(Quat::euler(-25, 0, 0));
    car.steeringWheel = sw;
    // Attached to the root because the detailed interior is inactive at first; the camera point
    // must not depend on it.
    CityNodes::child(root, "DriverCamTarget", eye);
}

}  // namespace

std::string RaceCarBuilder::path(int index) { return "Race/Car" + std::to_string(index + 1); }

// Assembles the template from the spec. CarEngine has to be added before the wheels, lamps and
// interior, because those steps write their nodes into its fields.
Node* RaceCarBuilder::build(const RaceCarSpec& spec) {
    Node* root = Node::createTemplate(spec.id);
    auto* rb = root->addComponent<Rigidbody>();
    rb->setMass(spec.mass);
    rb->setAngularDrag(0.3f);
    rb->setInterpolation(RigidbodyInterpolation::Interpolate);
    rb->setCollisionDetectionMode(CollisionDetectionMode::Continuous);
    auto* box = root->addComponent<BoxCollider>();
    // The box spans y 0.35 to 1.01, which leaves the space below it to the wheel colliders, so the
    // car rests on its suspension and not on its hull.
    box->center = {0, 0.68f, 0};
    box->size = {1.8f, 0.66f, 4.3f};
    auto* car = root->addComponent<CarEngine>();
    car->_engineTorqueCurve = spec.torque;
    car->_topSpeed = spec.topSpeed;
    car->_frontalArea = spec.frontalArea;
    car->_coefDrag = spec.coefDrag;
    car->_brakeTorque = spec.brakeTorque;
    car->_maximumTurn = spec.maximumTurn;
    car->_slipfactor = spec.slipfactor;
    car->_suspensionRange = kSuspension;
    car->_suspensionDamper = 2500;
    // Springs and damper are the same for all cars, so a change of mass in the car file also
    // changes how far a car sinks.
    car->_suspensionSpringFront = 38000;
    car->_suspensionSpringRear = 34000;
    car->_canDrive = true;
    auto* track = root->addComponent<TrackManager>();
    // The name from the car file goes here, while the root node carries the fixed id such as
    // "Car1".
    track->_cName = spec.name;
    // The steering target runs further ahead at speed, and the turn that sets the speed is read
    // far enough ahead to brake for it.
    track->_lato = 6;
    track->_latf = 0.35f;
    track->_laso = 14;
    track->_lasf = 1.5f;
    auto* ai = root->addComponent<AiControl>();
    ai->_brakeCondition = BrakeCondition::TargetDirectionDiference;
    ai->_cautiousMaxAngle = spec.cautiousMaxAngle;
    ai->_cautiousSpeedFactor = spec.cautiousSpeedFactor;
    ai->_steerSensitivity = spec.steerSensitivity;
    ai->_lateralWanderDistance = spec.lateralWander;

    // Well below the collider's centre (0.36 against 0.68), which lowers the tendency to roll over
    // in corners.
    Node* com = CityNodes::child(root, "_centerOfMass", {0, 0.36f, 0.05f});
    car->_centerOfMass = com;
    // The body mesh has two submeshes, so the glass material must be the second entry in the
    // renderer's list.
    meshChild(root, "Body", RaceCarShapes::body(spec.style, spec.colour, spec.accent),
              RaceMaterials::kPaint)
        ->getComponent<MeshRenderer>()
        ->materials.push_back(RaceMaterials::get(RaceMaterials::kGlass));
    const Color rim = Color(0.75f, 0.76f, 0.78f, 1);
    for (int w = 0; w < 4; ++w) wheel(root, *car, w, rim);
    meshChild(root, "HeadLights", RaceCarShapes::lamps(Color(1, 0.97f, 0.85f, 1), L::kHalfLength + 0.02f, 0.66f, 0.58f),
              RaceMaterials::kGlow, false);
    meshChild(root, "TailLights", RaceCarShapes::lamps(Color(0.45f, 0.05f, 0.05f, 1), -L::kHalfLength - 0.03f, 0.7f, 0.6f),
              RaceMaterials::kVertexLit, false);
    // Same height and spread as the tail lamps but 3 cm further back (-2.26 against -2.23), so the
    // bright boxes cover the dark ones when shown.
    Node* brake = meshChild(root, "brakeEffects",
                            RaceCarShapes::lamps(Color(1, 0.08f, 0.05f, 1), -L::kHalfLength - 0.06f, 0.7f, 0.6f),
                            RaceMaterials::kGlow, false);
    // Lower and closer together than the brake lamps: y 0.49 to 0.61 against 0.64 to 0.76, so both
    // pairs can show at once.
    Node* reverse = meshChild(root, "reverseEffect",
                              RaceCarShapes::lamps(Color(1, 1, 1, 1), -L::kHalfLength - 0.06f, 0.55f, 0.3f),
                              RaceMaterials::kGlow, false);
    car->brakeEffects = brake;
    car->reverseEffect = reverse;
    interior(root, *car, spec);
    CityNodes::child(root, "ChaseCamTarget", {0, 2.3f, -6.5f});
    return root;
}

}  // namespace mc
