// MarketParent: the component on the market object (the diamond market's canvas). The object is
// made once per run from "UI/Market" and survives scene loads; opening the market shows it.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class ShopManager;

class MarketParent final : public Component {
    MC_COMPONENT(MarketParent)
public:
    // The market object, created (hidden) on first use; null when the layout is missing.
    static Node* ensure();
    // Shows the market with its backdrop and fresh wallet labels.
    static ShopManager* open();
    // Hides the backdrop (back under the market object) and the market object.
    static void close();
    static bool isOpen();

    void awake() override;
};

}  // namespace mc
