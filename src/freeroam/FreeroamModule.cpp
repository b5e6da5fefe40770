// Registers the free-roam module: its scene and layout components (the overlays, the challenge
// events' widgets, the market and the small free-roam buttons).
#include "freeroam/FreeroamModule.h"
#include "freeroam/DisableObjectButton.h"
#include "freeroam/EventOverlay.h"
#include "freeroam/FreeroamScene.h"
#include "freeroam/MarketParent.h"
#include "freeroam/MenuPause.h"
#include "freeroam/QuitGameButton.h"
#include "freeroam/RewardedAdTimer.h"
#include "freeroam/SceneOpenerButton.h"
#include "freeroam/ScoreOverlay.h"
#include "freeroam/ShopManager.h"
#include "freeroam/SliderDecreaseValueOverTime.h"
#include "platform/ui/UiLayout.h"

namespace mc {

// Layouts attach components by these strings, so the calls must run before a layout that uses them
// is placed. The string is the key: renaming a class must not change it unless the layouts change
// too.
void registerFreeroamModule() {
    UiLayout::registerComponent<ScoreOverlay>("ScoreOverlay");
    UiLayout::registerComponent<SceneOpenerButton>("SceneOpenerButton");
    UiLayout::registerComponent<EventOverlay>("EventOverlay");
    UiLayout::registerComponent<SliderDecreaseValueOverTime>("SliderDecreaseValueOverTime");
    UiLayout::registerComponent<RewardedAdTimer>("RewardedAdTimer");
    UiLayout::registerComponent<MenuPause>("MenuPause");
    // wireEvents fetches this component from closeAddCoinButton and points it at AddCoinPanel; if
    // the component is absent, that wiring is skipped.
    UiLayout::registerComponent<DisableObjectButton>("DisableObjectButton");
    UiLayout::registerComponent<QuitGameButton>("QuitGameButton");
    UiLayout::registerComponent<ShopManager>("ShopManager");
    UiLayout::registerComponent<MarketParent>("MarketParent");
    // Only stores the builder under the scene's name; the layouts are placed later, when
    // buildFreeroamScene runs.
    registerFreeroamScene();

}

}  // namespace mc
