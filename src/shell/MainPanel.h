// MainPanel: the main menu over the showroom — coin and stamina read-outs with the stamina
// count-down, the play and buy buttons, bike browsing and the buttons of the other shell panels.
#pragma once
#include "shell/BasePanel.h"
#include <limits>

namespace mc {

class Label;
class MenuScene;

class MainPanel final : public BasePanel {
    MC_COMPONENT(MainPanel)
public:
    Handle<Label> price, coins, brawns, brawnsTime;
    Handle<Node> priceObj;
    Handle<Button> buyBtn, playBtn, privacyBtn, moveBtn, settingBtn, coinsBtn, brawnBtn, signBtn,
        shopBtn, packBtn, turnBtn, girdBtn, debugBtn, leftBtn, rightBtn;
    Handle<MenuScene> menuScene;
    int64_t timeSpan = 0;

    void visitHandles(HandleVisitor& v) override {
        BasePanel::visitHandles(v);
        v.all(price, coins, brawns, brawnsTime, priceObj, buyBtn, playBtn, privacyBtn, moveBtn,
              settingBtn, coinsBtn, brawnBtn, signBtn, shopBtn, packBtn, turnBtn, girdBtn,
              debugBtn, leftBtn, rightBtn, menuScene);
    }

    void awake() override;
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void update() override;
    void declareOperations(Operations& ops) override;

    void ChangeCoins();
    void ChangeBrawn();
    void ChangePrice();
    void GetBrawn();
    // Play button for an owned bike; buy button and price for one that is not.
    void ShowBuyState(bool forSale);
    // Refreshes the coin and stamina read-outs of the main panel (created hidden if none is live).
    static void RefreshWallet();

    void OnPlay();
    void OnLeft();
    void OnRight();
    void OnBuy();
    void OnCoins();
    void OnBrawn();
    void OnPack();
    void OnSetting();
    void OnPrivacy();
    void OnMoreGames();
    void OnSign();
    void OnTurn();
    void OnGird();
    void OnShop() {}
    void OpenSkinShop();
    void OnDebug() {}

private:
    // The balances the read-outs show, so a change made past the panel is shown next frame.
    int shownCoins_ = -1;
    int shownBrawns_ = -1;
    int64_t shownTimeSpan_ = std::numeric_limits<int64_t>::min();  // the timer's figure
};

}  // namespace mc
