// BrakeButtonForLight: brake-light material and flares, never the brake input.
#include "controls/BrakeButtonForLight.h"
#include "controls/DriveInput.h"
#include "profile/TheManager.h"

namespace mc {

void BrakeButtonForLight::onUiPress(bool down, const PointerData&) {
    if (!DriveInput::vehicle()) return;
    TheManager::SetBrakeMaterial(down ? 0.7f : 0.0f);
    TheManager::SetActiveLensFlares(down);
}

}  // namespace mc
