// ShellScenes: builders of the shell's scenes. Index: backdrop · showroom · registration.
#include "shell/ShellScenes.h"
#include <memory>
#include "platform/core/Material.h"
#include "platform/core/Node.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "shell/FDScene.h"
#include "shell/FDYScene.h"
#include "shell/LoadHomeScene.h"
#include "shell/LoadScene.h"
#include "shell/MenuScene.h"
#include "shell/StartScene.h"

namespace mc {

namespace {

// ---- backdrop: a plain camera for the screens that are all panel ----
Camera* addCamera(const char* name, Color clear) {
    // The "MainCamera" tag is the same one the showroom gives its own camera, so every scene built
    // here has a node carrying it.
    Node* n = Node::create(name);
    n->setTag("MainCamera");
    auto* cam = n->addComponent<Camera>();
    cam->clearColor = clear;
    return cam;
}

// Registers a scene that holds a camera and one node with component T. The builder captures
// nothing, because T is fixed at compile time; the node is named after T::kTypeName, not after
// `scene`.
template <class T>
void panelScene(const char* scene) {
    SceneManager::registerScene(scene, [] {
        addCamera("Camera", Color::hex(0x101820));
        Node::create(T::kTypeName)->template addComponent<T>();
    });
}

// ---- showroom: a turntable on a studio floor, lit from above and the front ----
void buildMainScene() {
    Node* floor = Node::create("ShowroomFloor");
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    b.color(Color::hex(0x2A3442)).plane({40, 40});
    // The second cylinder is narrower (2.6 against 2.72), thicker and raised by 0.004. Its top
    // therefore lies above the first one's, which leaves a coloured rim around it and keeps the
    // two faces from coinciding.
    b.color(Color::hex(0xF0B429)).place({0, 0.0f, 0});
    b.cylinder(2.72f, 0.02f, 48);
    b.color(Color::hex(0x3C4A5E)).place({0, 0.004f, 0});
    b.cylinder(2.6f, 0.03f, 48);
    b.finish();
    auto* r = floor->addComponent<MeshRenderer>();
    r->mesh = mesh;
    auto mat = std::make_shared<Material>("Standard");
    // The colours were given to the builder piece by piece, so one white material serves the whole
    // mesh.
    mat->setColor(Color::white());
    mat->setFloat("_Glossiness", 0.35f);
    r->materials.push_back(mat);
    auto* ground = floor->addComponent<BoxCollider>();
    // Half of the 0.2 thickness is 0.1, so a centre at -0.1 puts the top of the box at y = 0,
    // level with the visible floor. Change both numbers together.
    ground->size = {40, 0.2f, 40};
    ground->center = {0, -0.1f, 0};

    Node* sun = Node::create("Sun");
    auto* light = sun->addComponent<Light>();
    light->type = Light::Type::Directional;
    light->intensity = 1.15f;
    light->shadows = true;
    light->color = Color::hex(0xFFF4E0);
    sun->transform().setEulerAngles({55, -30, 0});

    Node* carPosition = Node::create("carPosition");
    Node* camNode = Node::create("myCamera");
    camNode->setTag("MainCamera");
    auto* cam = camNode->addComponent<Camera>();
    cam->fieldOfView = 38;
    cam->clearColor = Color::hex(0x1B2430);
    // Move first, then aim: lookAt turns the node from where it stands. The target is 0.75 above
    // the origin, where carPosition stays and the turntable is centred.
    camNode->transform().setPosition({0, 1.9f, -6.4f});
    camNode->transform().lookAt({0, 0.75f, 0});

    auto* menu = Node::create("MenuScene")->addComponent<MenuScene>();
    menu->carPosition = carPosition;
    menu->myCamera = camNode;
}

}  // namespace

// These names are the strings passed to SceneManager::load, such as "MainScene" in StartPanel, so
// renaming a scene means changing its callers too.
void registerShellScenes() {
    panelScene<StartScene>("StartScene");
    SceneManager::registerScene("MainScene", &buildMainScene);
    panelScene<LoadScene>("LoadScene");
    panelScene<LoadHomeScene>("LoadHomeScene");
    // The home path of the result panels: on through "LoadHomeScene" to the main menu.
    SceneManager::registerScene("MainMenu", [] {
        addCamera("Camera", Color::hex(0x101820));
        SceneManager::load("LoadHomeScene");
    });
    panelScene<FDScene>("FDScene");
    panelScene<FDYScene>("FDYScene");
}

}  // namespace mc
