// The filling of the driving HUD from the control layouts.
#include "controls/DrivingControls.h"
#include "controls/KeyboardDriveInput.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"

namespace mc {

namespace {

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
