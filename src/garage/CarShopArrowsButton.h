// CarShopArrowsButton: a car arrow of the showroom; a click steps the line-up one bike right or
// left.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class MainGarageManager;

class CarShopArrowsButton final : public Component {
    MC_COMPONENT(CarShopArrowsButton)
public:
    Handle<MainGarageManager> mg;
    bool right = false;
    bool left = false;
    MC_HANDLES(mg)
    void awake() override;
    void OnClick();
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
