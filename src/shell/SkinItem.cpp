// SkinItem: price text, buttons and state marks.
#include "shell/SkinItem.h"
#include "platform/core/NodeWiring.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/SkinShopPanel.h"
#include "shell/UIManager.h"

namespace mc {

// Drives one entry of the skin shop: it finds its parts, prints the price and passes clicks on to
// Buy or Use of the shop panel, which stores the result and calls UpdateState to redraw the entry.
// The id and price must be set before start runs, because start reads them once.
void SkinItem::awake() { MC_WIRE(node(), priceObj, priceText, buyBtn, UseBtn, UsedBtn); }

void SkinItem::start() {
    if (Label* l = priceText.get()) l->setText("X" + std::to_string(price));
    // The listeners copy the number, so they need no pointer to this item.
    const int skin = id;
    if (Button* b = buyBtn.get())
        b->addClickListener([skin] {
            if (auto* shop = UIManager::Instance().GetPanel<SkinShopPanel>()) shop->Buy(skin);
        });
    if (Button* b = UseBtn.get())
        b->addClickListener([skin] {
            if (auto* shop = UIManager::Instance().GetPanel<SkinShopPanel>()) shop->Use(skin);
        });
}

// State 0 shows the price and the buy button, 1 the use button, 2 the used mark; another value
// hides all four.
void SkinItem::UpdateState(int s) {
    state = s;
    if (Node* n = priceObj.get()) n->setActive(s == 0);
    if (Button* b = buyBtn.get()) b->node()->setActive(s == 0);
    if (Button* b = UseBtn.get()) b->node()->setActive(s == 1);
    if (Button* b = UsedBtn.get()) b->node()->setActive(s == 2);
}

}  // namespace mc
