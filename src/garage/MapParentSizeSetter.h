// MapParentSizeSetter: while the map strip is shown, scales every card by its distance from the
// strip's centre and selects the largest (the garage's map strip does the work).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;

class MapParentSizeSetter final : public Component {
    MC_COMPONENT(MapParentSizeSetter)
public:
    Handle<MainGarageManager> mgm;
    MC_HANDLES(mgm)
    void update() override;
};

}  // namespace mc
