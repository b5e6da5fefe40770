// TestBike: the built-in bike made in code. Tuning (documented values): 260 kg with rider,
// wheelbase 1.4 m, wheels of 0.33 m radius in pairs 0.24 m apart, 0.2 m suspension travel,
// spring 32000 N/m, damper 2600 N*s/m, engine torque 520 N*m, top speed 180 km/h, RWD.
#include "platform/vehicle/TestBike.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

namespace {

constexpr float kRadius = 0.33f;
constexpr float kTravel = 0.2f;
// Half distances, since the wheels sit at plus and minus these values around the bike's origin:
// 0.12 gives pairs 0.24 apart, 0.7 a wheelbase of 1.4.
constexpr float kHalfTrack = 0.12f;
constexpr float kHalfBase = 0.7f;

// Makes one wheel as a child node of the bike, with x across and z along it. The node sits at
// height 0.33 + 0.2 * 0.5 = 0.43; with half the travel used, the wheel centre is at 0.33, exactly
// one radius above the bike's origin.
WheelCollider* addWheel(Node* bike, const char* name, float x, float z) {
    Node* n = Node::create(name, bike);
    WheelCollider* w = n->addComponent<WheelCollider>();
    w->radius = kRadius;
    w->mass = 20;
    w->suspensionDistance = kTravel;
    w->suspensionSpring.spring = 32000;
    w->suspensionSpring.damper = 2600;
    w->suspensionSpring.targetPosition = 0.5f;
    w->forceAppPointDistance = 0.1f;
    w->forwardFriction = {0.4f, 1.0f, 0.8f, 0.6f, 1.4f};
    w->sidewaysFriction = {0.25f, 1.0f, 0.6f, 0.75f, 1.3f};
    w->configureVehicleSubsteps(5.0f, 8, 3);
    // The suspension top sits so that the wheel at its target touches the ground.
    n->transform().setLocalPosition({x, kRadius + kTravel * 0.5f, z});
    return w;
}

}  // namespace

// pos is the point on the ground between the wheels, not the centre of the body, because the
// heights below are measured from the bike's origin. The caller gets the root node.
Node* buildTestBike(Vec3 pos, Quat rot, bool withVisuals) {
    Node* bike = Node::create("TestBike");
    bike->transform().setPositionAndRotation(pos, rot);
    Node* bodyNode = Node::create("Body", bike);
    auto* box = bodyNode->addComponent<BoxCollider>();
    // Around the centre at 0.9 the box spans heights 0.625 to 1.175, clear of the ground. Its
    // length reaches 0.85 each way, a little past the axles at 0.7.
    box->size = {0.42f, 0.55f, 1.7f};
    box->center = {0, 0.9f, 0};
    auto* rb = bike->addComponent<Rigidbody>();
    rb->setMass(260);
    rb->setAngularDrag(0.6f);
    // Lower than the underside of the body box, which makes the bike harder to tip over.
    rb->setCenterOfMass({0, 0.55f, 0});
    auto* vc = bike->addComponent<VehicleController>();
    vc->wheelColliders[VehicleController::FrontLeft] =
        addWheel(bike, "WheelFL", -kHalfTrack, kHalfBase);
    vc->wheelColliders[VehicleController::FrontRight] =
        addWheel(bike, "WheelFR", kHalfTrack, kHalfBase);
    vc->wheelColliders[VehicleController::RearLeft] =
        addWheel(bike, "WheelRL", -kHalfTrack, -kHalfBase);
    vc->wheelColliders[VehicleController::RearRight] =
        addWheel(bike, "WheelRR", kHalfTrack, -kHalfBase);
    // The single front and rear references point to the left wheel of each pair; the right wheels
    // are reached only through wheelColliders.
    vc->frontWheelCollider = vc->wheelColliders[VehicleController::FrontLeft];
    vc->rearWheelCollider = vc->wheelColliders[VehicleController::RearLeft];
    vc->chassis = bodyNode;
    vc->engineTorque = 520;
    vc->maxSpeed = 180;
    vc->driveLayout = DriveLayout::RWD;
    // Called once the four colliders, the chassis and the drive settings are filled in, so those
    // values are in place when it runs.
    vc->setupWheels();
    Node* c = Node::create("c", bike);  // the camera target
    c->transform().setLocalPosition({0, 1.0f, 0});
    // Adds meshes only; the colliders, masses and tuning are the same with or without them.
    if (withVisuals) {
        auto body = std::make_shared<Mesh>();
        MeshBuilder bb(*body);
        bb.color(Color(0.85f, 0.2f, 0.15f, 1)).place({0, 0.9f, 0});
        // Same size and centre as the box collider above; change both together or the visible body
        // no longer matches the one that collides.
        bb.box({0.42f, 0.55f, 1.7f});
        bb.finish();
        bodyNode->addComponent<MeshRenderer>()->mesh = body;
        // One model per wheel pair, so the bike shows two wheels while four colliders carry it.
        for (int i = 0; i < 2; ++i) {
            Node* wm = Node::create(i == 0 ? "FrontWheelModel" : "RearWheelModel", bike);
            auto wheel = std::make_shared<Mesh>();
            MeshBuilder wb(*wheel);
            // The quarter turn about z brings the y axis onto the x axis, which runs across the
            // bike.
            wb.color(Color(0.1f, 0.1f, 0.1f, 1)).place({}, Quat::euler(0, 0, 90));
            wb.cylinder(kRadius, 0.14f, 16);
            wb.finish();
            wm->addComponent<MeshRenderer>()->mesh = wheel;
            // The models go in the left slots, the same wheels that frontWheelCollider and
            // rearWheelCollider refer to.
            vc->wheelModels[i == 0 ? VehicleController::FrontLeft : VehicleController::RearLeft] =
                wm;
        }
    }
    return bike;
}

}  // namespace mc
