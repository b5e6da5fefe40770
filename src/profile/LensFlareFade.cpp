// LensFlareFade: squared-distance fade of the car's lens flares.
#include "profile/LensFlareFade.h"

#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/render/LensFlare.h"
#include "profile/TheManager.h"

namespace mc {

float LensFlareFade::brightness(float startBrightness, float distance) {
    // A start of 1 leaves about 0.64 at distance 5 (25 / 70 = 0.36 lost) and nothing from about
    // 8.4 on.
    return clampf(startBrightness - distance * distance / 70.0f, 0.0f, startBrightness);
}

void LensFlareFade::start() {
    if (!lf) lf = node()->getComponent<LensFlare>();
    if (LensFlare* f = lf.get()) sb = f->brightness;
}

void LensFlareFade::update() {
    Node* camera = TheManager::cameraPosition.get();
    Node* pivot = anchor().get();
    LensFlare* f = lf.get();
    if (!camera || !pivot || !f) return;
    // The member named distance hides the function, hence the mc:: qualifier.
    distance = mc::distance(camera->transform().position(), pivot->transform().position());
    // Starts from sb, since fading the flare's present brightness would compound the loss every
    // frame.
    f->brightness = brightness(sb, distance) * strength();
}

}  // namespace mc
