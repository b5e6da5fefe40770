// NOSButton: boost input, the nitro effect flag, the remembered field of view and the lights.
#include "controls/NOSButton.h"
#include "controls/DriveInput.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Turns a press or release into boost input on the current vehicle and into effect state shared
// through TheManager.
void showNitroLights(bool shown) {
    if (Node* n = TheManager::nosLightEffectParent.get()) n->setActive(shown);
}
}  // namespace

void NOSButton::applyNitro(bool down) {
    pressed = down;
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    if (down) {
        vc->boostInput = kBoostOn;
        // Tested only at the press: a throttle raised above 0.5 later in the same hold does not
        // start the effect here.
        if (vc->nosAmount > 10.0f && vc->throttleInput > 0.5f) {
            TheManager::boosting = true;
            if (Camera* cam = TheManager::mainGamePlayCam.get())
                TheManager::lastFov = cam->fieldOfView;
            showNitroLights(true);
        }
    } else {
        vc->boostInput = kBoostOff;
        // Release clears the effect unconditionally, whether or not the press started it.
        TheManager::boosting = false;
        showNitroLights(false);
    }
}

}  // namespace mc
