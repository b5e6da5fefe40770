// TestTrackScene: a flat 600 m test ground with a few low ramps and walls, the built-in test
// bike with keyboard driving and the chase camera.
#include "platform/vehicle/TestTrackScene.h"
#include <memory>
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/TestBike.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleKeyboardInput.h"

namespace mc {

namespace {

// Assembles the scene from nodes in one pass and registers that builder by name. addBlock gives
// each solid piece a box collider and a drawn mesh of the same size, so what is seen is what is
// hit. The bike has to exist before the camera rig, because the rig takes its controller and its
// follow point from it.
Node* addBlock(const char* name, Vec3 pos, Vec3 size, Quat rot, Color color) {
    Node* n = Node::create(name);
    n->transform().setPositionAndRotation(pos, rot);
    n->addComponent<BoxCollider>()->size = size;
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(color);
    b.box(size);
    b.finish();
    n->addComponent<MeshRenderer>()->mesh = mesh;
    return n;
}

void buildTestTrack() {
    // Centred at y -0.5 and 1 m thick, so the top face lies at y 0, the height the bike is built
    // at.
    addBlock("Ground", {0, -0.5f, 0}, {600, 1, 600}, Quat::identity(),
             Color(0.35f, 0.38f, 0.4f, 1));
    // Lane markings as thin boxes flush with the ground (drawn only).
    for (int i = -10; i <= 10; ++i) {
        Node* m = Node::create("Marking");
        // Half the 0.01 height is added to y, so the underside rests at 0 and does not share a
        // plane with the ground's top.
        m->transform().setPosition({0, 0.005f, i * 20.0f});
        auto mesh = std::make_shared<Mesh>();
        MeshBuilder b(*mesh);
        b.color(Color(0.9f, 0.9f, 0.85f, 1));
        b.box({0.2f, 0.01f, 6});
        b.finish();
        m->addComponent<MeshRenderer>()->mesh = mesh;
    }
    // The tilt of 8 degrees over a half length of 4 m moves each end by about 0.56 m, so the low
    // end's top edge is only some 4 cm above the ground.
    addBlock("Ramp", {12, 0.4f, 60}, {6, 0.4f, 8}, Quat::euler(-8, 0, 0),
             Color(0.6f, 0.5f, 0.3f, 1));
    addBlock("Wall", {-20, 1, 80}, {1, 2, 40}, Quat::identity(), Color(0.7f, 0.7f, 0.7f, 1));
    Node* sun = Node::create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->addComponent<Light>()->type = Light::Type::Directional;

    Node* bike = buildTestBike({0, 0, 0});
    bike->addComponent<VehicleKeyboardInput>();
    Node* rig = Node::create("DrvCamera");
    auto* cam = rig->addComponent<Camera>();
    rig->setTag("MainCamera");
    cam->farClip = 800;
    auto* vcam = rig->addComponent<VehicleCamera>();
    vcam->playerCar = bike->getComponent<VehicleController>();
    vcam->target = bike->find("c");
    vcam->camera = cam;
}

}  // namespace

void registerTestTrackScene() { SceneManager::registerScene("TestTrack", buildTestTrack); }

}  // namespace mc
