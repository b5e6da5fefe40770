// Builds the "OrbitCameras" scene (see OrbitCamerasScene.h).
#include "controls/OrbitCamerasScene.h"
#include <memory>
#include "controls/ArielCam.h"
#include "controls/CFMMouseOrbit.h"
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"

namespace mc {

namespace {

// Builds the scene from code: floor and sun first, then a target point above the floor's centre,
// an optional bike and two camera rigs. Both rigs share the one target node, so it has to exist
// before they are set up. The bike is only scenery here, with its physics and controller held
// still.
void buildOrbitCamerasScene() {
    Node* floor = Node::create("Floor");
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color::hex(0x8E98A3)).plane({30, 30});
    // The disc is raised by 0.004 so that its underside does not lie in the floor's plane, where
    // the two surfaces would flicker.
    b.color(Color::hex(0xD9DEE4)).place({0, 0.004f, 0});
    b.cylinder(2.2f, 0.02f, 40);
    b.finish();
    auto* r = floor->addComponent<MeshRenderer>();
    r->mesh = mesh;
    auto mat = std::make_shared<Material>("Standard");
    mat->setColor(Color::white());
    r->materials.push_back(mat);

    Node* sun = Node::create("Sun");
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->shadows = true;
    sun->transform().setEulerAngles({50, -35, 0});

    Node* target = Node::create("OrbitTarget");
    target->transform().setPosition({0, 0.7f, 0});
    // If the template cannot be loaded the scene still works: the cameras aim at the separate
    // target node, not at the bike.
    if (const Node* t = Resources::loadTemplate("CarPrefabs/010_Car")) {
        Node* bike = instantiate(t, {0, 0, 0}, Quat::identity());
        // Kinematic keeps gravity and contacts from moving the bike out of the view.
        if (auto* rb = bike->getComponent<Rigidbody>()) rb->setIsKinematic(true);
        if (auto* vc = bike->getComponent<VehicleController>()) {
            vc->engineSoundsEnabled = false;
            vc->setEnabled(false);
        }
    }

    Node* showcase = Node::create("ArielCam");
    showcase->setTag("MainCamera");
    auto* cam = showcase->addComponent<Camera>();
    cam->fieldOfView = 45;
    auto* ariel = showcase->addComponent<ArielCam>();
    ariel->Target = target;
    ariel->Offset = {0, 1.2f, -5};
    ariel->InitialAngle = 350;
    ariel->OrbitSpeed = 90;

    Node* drag = Node::create("CFMMouseOrbit");
    drag->transform().setPosition({0, 3, -6});
    // Needs the position set just before, since the aim is worked out from where the node stands.
    drag->transform().lookAt(target->transform().position());
    auto* orbit = drag->addComponent<CFMMouseOrbit>();
    orbit->target = target;
    orbit->distance = 6;
}

}  // namespace

void registerOrbitCamerasScene() {
    SceneManager::registerScene("OrbitCameras", buildOrbitCamerasScene);
}

}  // namespace mc
