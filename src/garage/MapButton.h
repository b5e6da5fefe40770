// MapButton: the button of a map card; only the selected card reacts, asking to unlock its map.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;

class MapButton final : public Component {
    MC_COMPONENT(MapButton)
public:
    Handle<MainGarageManager> mgm;
    MC_HANDLES(mgm)
    void awake() override;
    void OnClick();
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
