// MetallicButton: a metal swatch.
#include "garage/MetallicButton.h"
#include "garage/MainGarageManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace mc {

void MetallicButton::awake() {
    if (Button* b = node()->getComponent<Button>())
        b->addClickListener([h = Handle<MetallicButton>(this)] {
            if (MetallicButton* m = h.get()) m->OnClick();
        });
}

void MetallicButton::OnClick() {
    if (MainGarageManager* g = mgm.get())
        g->paintShop.MetalSwatch(metallicColor.r, metallicColor.g, metallicColor.b, metallic,
                                 priceMultiplier);
}

}  // namespace mc
