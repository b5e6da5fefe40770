// Control registration and the filling of the driving HUD from the control layouts.
#include "controls/DrivingControls.h"
#include "controls/AccelerometerInputSetter.h"
#include "controls/ArrowsControlButton.h"
#include "controls/BrakeButton.h"
#include "controls/BrakeButtonForLight.h"
#include "controls/ControlSprites.h"
#include "controls/GameScene.h"
#include "controls/GasButton.h"
#include "controls/HandBrakeButton.h"
#include "controls/KeyboardDriveInput.h"
#include "controls/NOSButton.h"
#include "controls/SettingsPedal.h"
#include "controls/SteeringWheel.h"
#include "controls/VehicleHandling.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/ui/UiLayout.h"

namespace mc {

namespace {

// The arrow widgets differ only in which arrow they are.
void registerArrow(const char* name, bool right) {
    UiLayout::registerComponentFactory(name, [right](Node& n) -> Component* {
        auto* a = n.addComponent<ArrowsControlButton>();
        a->right = right;
        a->left = !right;
        return a;
    });
}

// Instantiates the layout under parent unless a node of the layout's root name is already there.
void place(Node* parent, const char* layoutPath) {
    const Node* t = Resources::loadTemplate(layoutPath);
    if (!t) return;  // the loader logged it
    for (Node* c : parent->children())
        if (c->name() == t->name()) return;
    Node* n = instantiate(t, parent);
    n->setName(t->name());
}

void fill(Node* hudRoot, const char* container, const char* layoutPath) {
    Node* parent = hudRoot->findDeep(container);
    if (!parent) {
        Log::missing(std::string("driving controls container ") + container);
        return;
    }
    place(parent, layoutPath);
}

}  // namespace

void registerControlComponents() {
    UiLayout::registerComponent<GasButton>("GasButton");
    UiLayout::registerComponent<BrakeButton>("BrakeButton");
    UiLayout::registerComponent<BrakeButtonForLight>("BrakeButtonForLight");
    UiLayout::registerComponent<NOSButton>("NOSButton");
    UiLayout::registerComponent<HandBrakeButton>("HandBrakeButton");
    UiLayout::registerComponent<ArrowsControlButton>("ArrowsControlButton");
    registerArrow("ArrowsControlButtonRight", true);
    registerArrow("ArrowsControlButtonLeft", false);
    UiLayout::registerComponent<AccelerometerInputSetter>("AccelerometerInputSetter");
    UiLayout::registerComponent<SteeringWheel>("SteeringWheel");
    UiLayout::registerComponent<SettingsPedal>("SettingsPedal");
    UiLayout::registerComponent<GameScene>("GameScene");
    UiLayout::registerComponent<KeyboardDriveInput>("KeyboardDriveInput");
    UiLayout::registerComponent<VehicleHandling>("VehicleHandling");
    registerControlSprites();
}

void buildDrivingControls(Node* hudRoot) {
    if (!hudRoot) return;
    fill(hudRoot, "arrowsControllerParent", "UI/ArrowsControls");
    fill(hudRoot, "steeringControllerParent", "UI/SteeringControls");
    fill(hudRoot, "tiltControllerParent", "UI/TiltControls");
    fill(hudRoot, "nosPivot", "UI/NitroControls");
    place(hudRoot, "UI/Pedals");
    // Keys and pads work whatever the HUD shows (the pause keys too), so the input sits on a
    // scene root of its own.
    if (!Node::findObjectOfType<KeyboardDriveInput>())
        Node::create("KeyboardDriveInput")->addComponent<KeyboardDriveInput>();
}

}  // namespace mc
