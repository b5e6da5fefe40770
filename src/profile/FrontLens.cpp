// FrontLens: distance fade of a head-light flare, scaled by the car's head-lens strength.
#include "profile/FrontLens.h"

#include "profile/TheManager.h"

namespace mc {

Handle<Node> FrontLens::pivot;

float FrontLens::strength() const { return TheManager::currentHeadLensFlareStrenght; }

}  // namespace mc
