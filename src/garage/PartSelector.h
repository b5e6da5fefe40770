// PartSelector: an up or down arrow of the editors' lists; a click sets the step (+1 for the
// next entry, -1 for the previous one) and steps the list.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;

class PartSelector final : public Component {
    MC_COMPONENT(PartSelector)
public:
    Handle<MainGarageManager> mgm;
    bool arrayUp = false;    // steps to the next entry
    bool arrayDown = false;  // steps to the previous entry
    MC_HANDLES(mgm)

    void awake() override;
    void OnClick();
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
