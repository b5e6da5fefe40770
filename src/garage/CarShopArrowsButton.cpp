// CarShopArrowsButton: showroom arrows.
#include "garage/CarShopArrowsButton.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

void CarShopArrowsButton::awake() {
    if (Button* b = node()->getComponent<Button>())
        b->addClickListener([h = Handle<CarShopArrowsButton>(this)] {
            if (CarShopArrowsButton* a = h.get()) a->OnClick();
        });
}

void CarShopArrowsButton::OnClick() {
    MainGarageManager* g = mg.get();
    if (!g) return;
    if (right) g->currentDirection = 1;
    if (left) g->currentDirection = -1;
    g->showroom.UpdateShowingCar();
}

}  // namespace mc
