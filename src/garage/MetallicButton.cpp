// MetallicButton: a metal swatch.
#include "garage/MetallicButton.h"
#include "garage/ClickBinding.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"

namespace mc {

// Passes a swatch's colour, finish and price multiplier to the controller's paint shop on a click,
// which awake binds to OnClick.
void MetallicButton::awake() { onButtonClick(this, &MetallicButton::OnClick); }

void MetallicButton::declareOperations(Operations& ops) {
    ops.add("OnClick", &MetallicButton::OnClick);
}

void MetallicButton::OnClick() {
    // Without a controller the click does nothing.
    if (MainGarageManager* g = mgm.get())
        g->paintShop.MetalSwatch(metallicColor.r, metallicColor.g, metallicColor.b, metallic,
                                 priceMultiplier);
}

}  // namespace mc
