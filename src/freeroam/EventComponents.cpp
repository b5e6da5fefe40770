/*
 * Binds widget classes to the text names under which interface layouts attach them. The names are
 * plain strings that the compiler does not check against the layouts, so a changed spelling has to
 * be changed on both sides. The call belongs before the building of a layout that uses them.
 */
#include "freeroam/EventComponents.h"
#include "freeroam/DisableObjectButton.h"
#include "freeroam/EventOverlay.h"
#include "freeroam/MarketParent.h"
#include "freeroam/MenuPause.h"
#include "freeroam/QuitGameButton.h"
#include "freeroam/RewardedAdTimer.h"
#include "freeroam/ShopManager.h"
#include "freeroam/SliderDecreaseValueOverTime.h"
#include "platform/ui/UiLayout.h"

namespace mc {

void registerEventComponents() {
    UiLayout::registerComponent<EventOverlay>("EventOverlay");
    UiLayout::registerComponent<SliderDecreaseValueOverTime>("SliderDecreaseValueOverTime");
    UiLayout::registerComponent<RewardedAdTimer>("RewardedAdTimer");
    UiLayout::registerComponent<MenuPause>("MenuPause");
    UiLayout::registerComponent<DisableObjectButton>("DisableObjectButton");
    UiLayout::registerComponent<QuitGameButton>("QuitGameButton");
    UiLayout::registerComponent<ShopManager>("ShopManager");
    UiLayout::registerComponent<MarketParent>("MarketParent");
}

}  // namespace mc
