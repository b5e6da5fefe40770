// SkinItem: one skin of the skin shop — its price, buy and use buttons and its stored state
// (0 not owned, 1 owned, 2 in use).
#pragma once
#include "platform/core/Component.h"

namespace mc {

class Button;
class Label;

class SkinItem final : public Component {
    MC_COMPONENT(SkinItem)
public:
    int id = 0;
    int price = 0;
    int state = 0;
    Handle<Node> priceObj;
    Handle<Label> priceText;
    Handle<Button> buyBtn, UseBtn, UsedBtn;
    MC_HANDLES(priceObj, priceText, buyBtn, UseBtn, UsedBtn)

    void awake() override;
    void start() override;
    void UpdateState(int s);
};

}  // namespace mc
