// FrontLens: distance fade of a head-light flare, scaled by the car's head-lens strength.
#include "profile/FrontLens.h"

#include "profile/LensFlareFade.h"
#include "profile/TheManager.h"

namespace mc {

Handle<Node> FrontLens::pivot;

void FrontLens::start() { LensFlareFade::begin(*this, lf, sb); }

void FrontLens::update() {
    LensFlareFade::fade(lf, sb, pivot, distance, TheManager::currentHeadLensFlareStrenght);
}

}  // namespace mc
