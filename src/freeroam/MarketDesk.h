// MarketDesk: the drive controller's part for the diamond market in free roam: opening it (from
// the pause screen, the bet screen or the driving HUD) over the frozen frame, closing it back to
// where it was opened, and the two free-currency grants.
#pragma once
#include "freeroam/MenuPart.h"
#include "platform/core/Component.h"

namespace mc {

class MenuController;

class MarketDesk final : public MenuPart {
public:
    static constexpr int kFreeCash = 10000;
    static constexpr int kFreeDiamonds = 100;

    void OpenMarketButton();
    void CloseMarket();
    void CloseMarketAsk();
    void AddCoin();
    void AddGems();
    // The in-drive rewarded-video button: a video watched to the end pays kFreeCash once per run.
    void RewardedVideoGameplay();

    static void declare(Operations& ops);

private:
    bool videoRunning_ = false;
};

}  // namespace mc
