// RearLensFlare: distance fade of a rear flare (brake, tail and reversing lights).
#include "profile/RearLensFlare.h"

#include "profile/LensFlareFade.h"

namespace mc {

Handle<Node> RearLensFlare::pivot;

void RearLensFlare::start() { LensFlareFade::begin(*this, lf, sb); }

void RearLensFlare::update() { LensFlareFade::fade(lf, sb, pivot, distance, 1.0f); }

}  // namespace mc
