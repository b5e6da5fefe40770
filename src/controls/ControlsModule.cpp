// Registers the controls module: layout components and control sprites.
#include "controls/ControlsModule.h"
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
#include "controls/OrbitCamerasScene.h"
#include "controls/SettingsPedal.h"
#include "controls/SteeringWheel.h"
#include "controls/VehicleHandling.h"
#include "platform/core/Node.h"
#include "platform/ui/UiLayout.h"

namespace mc {

namespace {

// The arrow widgets differ only in which arrow they are.
void registerArrow(const char* name, bool right) {
    // The lambda outlives this call, so it captures the side by value.
    UiLayout::registerComponentFactory(name, [right](Node& n) -> Component* {
        auto* a = n.addComponent<ArrowsControlButton>();
        // Both flags default to false, and update ramps neither side in that state, so the factory
        // sets one of them before handing the component over.
        a->right = right;
        a->left = !right;
        return a;
    });
}

}  // namespace

// The strings are the keys by which layouts ask for a component. Renaming a class leaves them
// valid, while changing a string cuts off the layouts that use it.
void registerControlsModule() {
    UiLayout::registerComponent<GasButton>("GasButton");
    UiLayout::registerComponent<BrakeButton>("BrakeButton");
    UiLayout::registerComponent<BrakeButtonForLight>("BrakeButtonForLight");
    UiLayout::registerComponent<NOSButton>("NOSButton");
    UiLayout::registerComponent<HandBrakeButton>("HandBrakeButton");
    // Under this plain name the widget starts with neither side set; the two names below come with
    // their side already chosen.
    UiLayout::registerComponent<ArrowsControlButton>("ArrowsControlButton");
    registerArrow("ArrowsControlButtonRight", true);
    registerArrow("ArrowsControlButtonLeft", false);
    UiLayout::registerComponent<AccelerometerInputSetter>("AccelerometerInputSetter");
    UiLayout::registerComponent<SteeringWheel>("SteeringWheel");
    UiLayout::registerComponent<SettingsPedal>("SettingsPedal");
    UiLayout::registerComponent<GameScene>("GameScene");
    UiLayout::registerComponent<KeyboardDriveInput>("KeyboardDriveInput");
    UiLayout::registerComponent<VehicleHandling>("VehicleHandling");
    // This passes maker functions to the resource registry, so no pixels are painted here.
    registerControlSprites();
    registerOrbitCamerasScene();
}

}  // namespace mc
