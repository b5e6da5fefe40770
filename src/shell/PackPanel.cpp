// PackPanel: starter pack video and reward.
#include "platform/core/Operations.h"
#include "shell/PackPanel.h"
#include "platform/core/NodeWiring.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"
#include "shell/BrawnManager.h"
#include "shell/MainPanel.h"
#include "shell/MenuScene.h"
#include "shell/ShellAds.h"
#include "shell/ShellRewards.h"
#include "shell/TipsPanel.h"
#include "shell/UIManager.h"

namespace mc {

// Offers a one-time reward behind a rewarded video and keeps in Prefs whether it was paid. A click
// starts the video; its success callback reaches PayPack through the panel if that still lives,
// and directly if not. PayPack tests the saved flag, pays, sets the flag and then updates wallet,
// tips and showroom. The take button is drawn from the same flag, so it has to be refreshed after
// a payment.
void PackPanel::awake() {
    MC_WIRE(node(), closeBtn, getPackBtn);
    hideMoment = "106";
    BasePanel::awake();
}

void PackPanel::Init() {
    menuScene = Node::findObjectOfType<MenuScene>();
    onClick(closeBtn, &PackPanel::Close);
    onClick(getPackBtn, &PackPanel::GetPackReward);
    showTakeButton();
}

void PackPanel::ShowPanel() {
    PanelFadeIn();
    ShellAds::Moment("101");
    // Drawn again on each showing, since the pack may have been paid after Init ran.
    showTakeButton();
}

void PackPanel::showTakeButton() {
    if (Button* b = getPackBtn.get()) b->node()->setActive(Prefs::getInt(SavePackGetState) <= 0);
}

void PackPanel::Close() { UIManager::Instance().HidePanel<PackPanel>(); }

void PackPanel::GetPackReward() {
    Log::info("获得礼包");
    // The video answers later, perhaps after this panel is destroyed; a captured raw pointer could
    // dangle, while the handle then gives null.
    Handle<PackPanel> self = this;
    ShellAds::Video(
        "GetPackItem",
        [self] {
            if (PackPanel* p = self.get()) {
                // Pays before the button is refreshed: PayPack sets the flag to 1, and
                // showTakeButton then reads 1 and hides the button. In the other order it would
                // stay visible.
                p->GetAllReward();
                p->showTakeButton();
            } else {
                // The panel was closed before the video ended: the pack is still paid.
                PayPack("TarnvelPackGetState", "UI/Icons/Pack");
            }
        },
        [] { ShellAds::Notice("获得礼包奖励失败!", "Failed to obtain Package!"); });
}

void PackPanel::GetAllReward() { PayPack(SavePackGetState, itemSprite); }

// Static, with key and icon passed in, so that it can pay when no panel exists any more.
void PackPanel::PayPack(const std::string& stateKey, const std::string& icon) {
    if (Prefs::getInt(stateKey) > 0) return;  // the pack pays once
    BrawnManager& w = BrawnManager::instance();
    w.AddBrawns(50);
    w.AddCoins(10000);
    ShellRewards::OwnCar("080");
    Prefs::setInt(stateKey, 1);
    Prefs::flush();
    MainPanel::RefreshWallet();
    // The flag is already flushed here, so a missing tips panel costs the player only the
    // announcement.
    if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>())
        tips->UpdateContext("摩托大礼包", icon);
    ShellRewards::RefreshShowroom();
}

void PackPanel::declareOperations(Operations& ops) {
    // The base class adds its own operations first; without this call the panel would offer only
    // the two below.
    BasePanel::declareOperations(ops);
    ops.add("GetPackReward", &PackPanel::GetPackReward);
    ops.add("GetAllReward", &PackPanel::GetAllReward);
}

}  // namespace mc
