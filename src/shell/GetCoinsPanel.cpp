// GetCoinsPanel: coin video.
#include "platform/core/Operations.h"
#include "shell/GetCoinsPanel.h"
#include "shell/BrawnManager.h"
#include "shell/MainPanel.h"
#include "shell/ShellAds.h"
#include "shell/SkinShopPanel.h"
#include "shell/UIManager.h"

namespace mc {

// Pays 5000 coins for a rewarded video. On success the coins are credited first, so the main panel
// and an open skin shop refresh from the new balance before the offer is hidden; a failure brings
// just a notice.
void GetCoinsPanel::GetCoins() {
    ShellAds::Video(
        "Coins",
        [] {
            BrawnManager::instance().AddCoins(5000);
            MainPanel::RefreshWallet();
            // The cast is unchecked, so the name looked up must stay that of the class cast to.
            if (auto* shop = UIManager::Instance().livePanel("SkinShopPanel"))
                static_cast<SkinShopPanel*>(shop)->ChangeCoins();
            UIManager::Instance().HidePanel<GetCoinsPanel>();
            ShellAds::Notice("恭喜成功领取5000金币!",
                             "Congratulations on successfully get 5000 coins!");
        },
        [] { ShellAds::Notice("领取金币失败!", "Failed to collect coins!"); });
}

void GetCoinsPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("GetCoins", &GetCoinsPanel::GetCoins);
}

}  // namespace mc
