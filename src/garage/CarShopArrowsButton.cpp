// CarShopArrowsButton: showroom arrows.
#include "garage/CarShopArrowsButton.h"
#include "garage/ClickBinding.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"

namespace mc {

// Binds the click at awake; a click stores the step direction in the garage manager before asking
// the showroom to update, and left wins if both flags are set.
void CarShopArrowsButton::awake() { onButtonClick(this, &CarShopArrowsButton::OnClick); }

void CarShopArrowsButton::declareOperations(Operations& ops) {
    ops.add("OnClick", &CarShopArrowsButton::OnClick);
}

void CarShopArrowsButton::OnClick() {
    MainGarageManager* g = mg.get();
    if (!g) return;
    if (right) g->currentDirection = 1;
    if (left) g->currentDirection = -1;
    g->showroom.UpdateShowingCar();
}

}  // namespace mc
