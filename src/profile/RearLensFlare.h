// RearLensFlare: fades a rear flare (brake, tail, reversing lights) by the camera's distance to
// the rear anchor.
#pragma once
#include "profile/LensFlareFade.h"

namespace mc {

class RearLensFlare final : public LensFlareFade {
    MC_COMPONENT(RearLensFlare)
public:
    static Handle<Node> pivot;  // rear anchor of the current car (set at assembly)

protected:
    const Handle<Node>& anchor() const override { return pivot; }
    float strength() const override { return 1.0f; }
};

}  // namespace mc
