// UnlockPanel: one more level for a video.
#include "platform/core/Operations.h"
#include "shell/UnlockPanel.h"
#include "platform/core/NodeWiring.h"
#include "shell/BrawnManager.h"
#include "shell/LevelPanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

// Connects an unlock button and a close button, where unlocking runs through a video. awake fills
// the button handles and sets both moments before it hands on to BasePanel::awake, and Init ties
// the clicks to the methods. Only the first callback given to ShellAds::Video raises the level;
// the other just shows a notice.
void UnlockPanel::awake() {
    MC_WIRE(node(), unLockBtn, closeBtn);
    showMoment = "101";
    hideMoment = "106";
    BasePanel::awake();
}

void UnlockPanel::Init() {
    onClick(closeBtn, &UnlockPanel::Close);
    onClick(unLockBtn, &UnlockPanel::UnLockLevel);
}

void UnlockPanel::Close() { UIManager::Instance().HidePanel<UnlockPanel>(); }

void UnlockPanel::UnLockLevel() {
    ShellAds::Video(
        "unLock",
        [] {
            BrawnManager::instance().NextLevel();
            // GetPanel casts with dynamic_cast and can give nullptr; the level is already raised
            // by then, so only this call is skipped.
            if (LevelPanel* l = UIManager::Instance().GetPanel<LevelPanel>())
                l->SetUnLockingStatus();
            UIManager::Instance().HidePanel<UnlockPanel>();
            ShellAds::Notice("恭喜成功解锁下一关卡!",
                             "Congratulations on successfully unlocking the next level!");
        },
        [] { ShellAds::Notice("解锁关卡失败!", "Unlock level failed!"); });
}

void UnlockPanel::declareOperations(Operations& ops) {
    BasePanel::declareOperations(ops);
    ops.add("UnLockLevel", &UnlockPanel::UnLockLevel);
}

}  // namespace mc
