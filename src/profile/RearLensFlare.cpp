// RearLensFlare: distance fade of a rear flare (brake, tail and reversing lights).
#include "profile/RearLensFlare.h"

namespace mc {

Handle<Node> RearLensFlare::pivot;

}  // namespace mc
