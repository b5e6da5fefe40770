// LensFlareFade: squared-distance fade of the car's lens flares.
#include "profile/LensFlareFade.h"

#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/render/LensFlare.h"
#include "profile/TheManager.h"

namespace mc {

float LensFlareFade::brightness(float startBrightness, float distance) {
    return clampf(startBrightness - distance * distance / 70.0f, 0.0f, startBrightness);
}

void LensFlareFade::begin(Component& owner, Handle<LensFlare>& flare, float& startBrightness) {
    if (!flare) flare = owner.node()->getComponent<LensFlare>();
    if (LensFlare* f = flare.get()) startBrightness = f->brightness;
}

void LensFlareFade::fade(const Handle<LensFlare>& flare, float startBrightness, const Handle<Node>& anchor,
                         float& distance, float strength) {
    Node* camera = TheManager::cameraPosition.get();
    Node* pivot = anchor.get();
    LensFlare* f = flare.get();
    if (!camera || !pivot || !f) return;
    distance = mc::distance(camera->transform().position(), pivot->transform().position());
    f->brightness = brightness(startBrightness, distance) * strength;
}

}  // namespace mc
