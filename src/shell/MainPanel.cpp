// MainPanel: main menu read-outs and buttons.
#include "shell/MainPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/Node.h"
#include "platform/services/ChannelService.h"
#include "platform/ui/Label.h"
#include "shell/BrawnManager.h"
#include "shell/BrawnPanel.h"
#include "shell/DrawPanel.h"
#include "shell/GetCoinsPanel.h"
#include "shell/GirdPanel.h"
#include "shell/LevelPanel.h"
#include "shell/MenuScene.h"
#include "shell/PackPanel.h"
#include "shell/SettingPanel.h"
#include "shell/ShellAds.h"
#include "shell/ShellTime.h"
#include "shell/SignPanel.h"
#include "shell/SkinShopPanel.h"
#include "shell/UIManager.h"

namespace mc {

// Drives the main menu: Init binds the buttons and fills the read-outs, then update keeps coins,
// stamina and the count-down in step with BrawnManager. The panel keeps only the figures last
// drawn, never a balance of its own. Browsing and buying are passed to MenuScene, which calls back
// into ShowBuyState and ChangeCoins, so a change to either class has to respect the other.
void MainPanel::awake() {
    MC_WIRE(node(), price, coins, brawns, brawnsTime, priceObj, buyBtn, playBtn, privacyBtn,
            moveBtn, settingBtn, coinsBtn, brawnBtn, signBtn, shopBtn, packBtn, turnBtn, girdBtn,
            debugBtn, leftBtn, rightBtn);
    BasePanel::awake();
}

void MainPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("GetBrawn", &MainPanel::GetBrawn);
    ops.add("ChangeCoins", &MainPanel::ChangeCoins);
    ops.add("ChangeBrawn", &MainPanel::ChangeBrawn);
    ops.add("ChangePrice", &MainPanel::ChangePrice);
    // The skin shop has no button of its own on the main menu; tools and scripts open it here.
    ops.add("OpenSkinShop", &MainPanel::OpenSkinShop);
}

void MainPanel::OpenSkinShop() { UIManager::Instance().ShowPanel<SkinShopPanel>(); }

void MainPanel::Init() {
    menuScene = Node::findObjectOfType<MenuScene>();
    // The callback captures a handle, so a reply that finds the panel gone is dropped.
    Handle<MainPanel> self = this;
    ChannelService::instance().queryChannel([self](const ChannelRecord& r) {
        MainPanel* p = self.get();
        if (!p) return;
        if (Button* b = p->moveBtn.get()) b->node()->setActive(r.showMoreGames);
        if (Button* b = p->privacyBtn.get()) b->node()->setActive(r.showPrivacyPolicy);
    });
    onClick(playBtn, &MainPanel::OnPlay);
    onClick(leftBtn, &MainPanel::OnLeft);
    onClick(rightBtn, &MainPanel::OnRight);
    onClick(buyBtn, &MainPanel::OnBuy);
    onClick(coinsBtn, &MainPanel::OnCoins);
    onClick(brawnBtn, &MainPanel::OnBrawn);
    onClick(packBtn, &MainPanel::OnPack);
    onClick(settingBtn, &MainPanel::OnSetting);
    onClick(privacyBtn, &MainPanel::OnPrivacy);
    onClick(moveBtn, &MainPanel::OnMoreGames);
    onClick(signBtn, &MainPanel::OnSign);
    onClick(turnBtn, &MainPanel::OnTurn);
    onClick(girdBtn, &MainPanel::OnGird);
    onClick(shopBtn, &MainPanel::OnShop);
    onClick(debugBtn, &MainPanel::OnDebug, false);
    ChangeCoins();
    ChangeBrawn();
    ChangePrice();
    if (MenuScene* m = menuScene.get()) ShowBuyState(!m->shownOwned());
}

void MainPanel::ShowPanel() {
    ShowActivated();
    ShellAds::Moment("106");
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
    // The node goes inactive before the base class takes over, so the menu disappears at once; the
    // callback is handed on, not run here.
    node()->setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

void MainPanel::update() {
    GetBrawn();
    BrawnManager& w = BrawnManager::instance();
    // Text is rebuilt only when a balance differs from the one drawn. If another panel spends 50
    // of 200 coins, shownCoins_ still holds 200 against 150, and the label is redrawn.
    if (w.Coins() != shownCoins_) ChangeCoins();
    if (w.Brawns() != shownBrawns_) ChangeBrawn();
}

void MainPanel::ChangeCoins() {
    // Recorded even when the label is missing; otherwise update would see a difference and call
    // this again every frame.
    shownCoins_ = BrawnManager::instance().Coins();
    if (Label* l = coins.get()) l->setText(std::to_string(shownCoins_));
}

void MainPanel::ChangeBrawn() {
    BrawnManager& w = BrawnManager::instance();
    shownBrawns_ = w.Brawns();
    if (Label* l = brawns.get())
        l->setText(std::to_string(w.Brawns()) + "/" + std::to_string(w.BrawnsMax));
    // The count-down is visible only below the maximum: with a maximum of 5, 4 shows it and 5
    // hides it.
    if (Label* t = brawnsTime.get()) t->node()->setActive(w.Brawns() < w.BrawnsMax);
}

void MainPanel::ChangePrice() {
    MenuScene* m = menuScene.get();
    // Reads "X0" when there is no MenuScene or no bike on show.
    if (Label* l = price.get()) l->setText("X" + std::to_string(m ? m->shownPrice() : 0));
}

void MainPanel::GetBrawn() {
    BrawnManager& w = BrawnManager::instance();
    // Polled every frame through update, so a refill that falls due while the menu is open shows
    // at once.
    if (w.RefillByTime(ShellTime::now())) ChangeBrawn();
    timeSpan = w.nextGetBrawnsTime;
    if (Label* t = brawnsTime.get()) {
        // The timer's text changes once a second; it is rebuilt only then.
        if (timeSpan != shownTimeSpan_) t->setText(w.timerText());
        // The starting value is the lowest int64, so the first pass writes the text for any other
        // figure.
        shownTimeSpan_ = timeSpan;
        t->node()->setActive(w.Brawns() < w.BrawnsMax);
    }
}

// Play and buy exclude each other, and the price follows the buy button.
void MainPanel::ShowBuyState(bool forSale) {
    if (Button* b = playBtn.get()) b->node()->setActive(!forSale);
    if (Button* b = buyBtn.get()) b->node()->setActive(forSale);
    if (Node* n = priceObj.get()) n->setActive(forSale);
}

void MainPanel::RefreshWallet() {
    if (MainPanel* p = UIManager::Instance().GetPanel<MainPanel>()) {
        p->ChangeCoins();
        p->ChangeBrawn();
    }
}

void MainPanel::OnPlay() { UIManager::Instance().ShowPanel<LevelPanel>(); }

void MainPanel::OnLeft() {
    if (MenuScene* m = menuScene.get()) {
        // Set before the call, because UpdateShowingCar adds it to the bike index.
        m->currentDirection = -1;
        m->UpdateShowingCar();
    }
    // UpdateShowingCar switches the buttons but not the price text, so the price is redrawn here
    // once the new bike is in place.
    ChangePrice();
}

void MainPanel::OnRight() {
    if (MenuScene* m = menuScene.get()) {
        m->currentDirection = 1;
        m->UpdateShowingCar();
    }
    ChangePrice();
}

void MainPanel::OnBuy() {
    if (MenuScene* m = menuScene.get()) m->buyCar();
    ChangePrice();
}

void MainPanel::OnCoins() { UIManager::Instance().ShowPanel<GetCoinsPanel>(); }
void MainPanel::OnBrawn() { UIManager::Instance().ShowPanel<BrawnPanel>(); }
void MainPanel::OnPack() { UIManager::Instance().ShowPanel<PackPanel>(); }
void MainPanel::OnSetting() { UIManager::Instance().ShowPanel<SettingPanel>(); }
void MainPanel::OnPrivacy() { ChannelService::instance().send(ChannelService::kPrivacyPolicy); }
void MainPanel::OnMoreGames() { ChannelService::instance().send(ChannelService::kMoreGames); }
void MainPanel::OnSign() { UIManager::Instance().ShowPanel<SignPanel>(); }
void MainPanel::OnTurn() { UIManager::Instance().ShowPanel<DrawPanel>(); }
void MainPanel::OnGird() { UIManager::Instance().ShowPanel<GirdPanel>(); }

}  // namespace mc
