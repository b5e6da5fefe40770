// BrawnPanel: stamina video.
#include "platform/core/Operations.h"
#include "shell/BrawnPanel.h"
#include "shell/BrawnManager.h"
#include "shell/MainPanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Ties a run to one stamina point and refills the stock through a rewarded video. When no point is
// left, Spend opens this panel and the caller gets false; the video's reward starts no run, so the
// player has to ask again.
bool BrawnPanel::Spend() {
    if (BrawnManager::instance().SpendBrawn()) return true;
    UIManager::Instance().ShowPanel<BrawnPanel>();
    return false;
}

void BrawnPanel::GetBrawn() {
    ShellAds::Video(
        "Brawns",
        [] {
            // Credit comes before the wallet refresh, so the refresh already finds the new points.
            BrawnManager::instance().AddBrawns(10);
            MainPanel::RefreshWallet();
            UIManager::Instance().HidePanel<BrawnPanel>();
            ShellAds::Notice("恭喜成功领取10体力!",
                             "Congratulations on successfully get 10 brawns!");
        },
        [] { ShellAds::Notice("领取体力失败!", "Failed to collect brawns!"); });
}

void BrawnPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("GetBrawn", &BrawnPanel::GetBrawn);
}

}  // namespace mc
