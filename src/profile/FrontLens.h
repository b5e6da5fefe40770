// FrontLens: fades a head-light flare by the camera's distance to the head-light anchor and by the
// current car's head-lens strength.
#pragma once
#include "profile/LensFlareFade.h"

namespace mc {

class FrontLens final : public LensFlareFade {
    MC_COMPONENT(FrontLens)
public:
    static Handle<Node> pivot;  // head-light anchor of the current car (set at assembly)

protected:
    const Handle<Node>& anchor() const override { return pivot; }
    float strength() const override;
};

}  // namespace mc
