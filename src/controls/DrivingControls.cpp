// The filling of the driving HUD from the control layouts.
#include "controls/DrivingControls.h"
#include "controls/KeyboardDriveInput.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/TemplatePlacement.h"

namespace mc {

namespace {

void fill(Node* hudRoot, const char* container, const char* layoutPath) {
    Node* parent = hudRoot->findDeep(container);
    if (!parent) {
        Log::missing(std::string("driving controls container ") + container);
        return;
    }
    placeTemplateOnce(layoutPath, parent);
}

}  // namespace

void buildDrivingControls(Node* hudRoot) {
    if (!hudRoot) return;
    fill(hudRoot, "arrowsControllerParent", "UI/ArrowsControls");
    fill(hudRoot, "steeringControllerParent", "UI/SteeringControls");
    fill(hudRoot, "tiltControllerParent", "UI/TiltControls");
    fill(hudRoot, "nosPivot", "UI/NitroControls");
    placeTemplateOnce("UI/Pedals", hudRoot);
    // Keys and pads work whatever the HUD shows (the pause keys too), so the input sits on a
    // scene root of its own.
    if (!Node::findObjectOfType<KeyboardDriveInput>())
        Node::create("KeyboardDriveInput")->addComponent<KeyboardDriveInput>();
}

}  // namespace mc
