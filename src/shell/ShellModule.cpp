// Registers the shell module: language, panel components, notices, scenes, the restored-profile
// notice.
#include "shell/ShellModule.h"
#include <string>
#include "platform/core/LaunchRegistry.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include "shell/BonusPanel.h"
#include "shell/BrawnPanel.h"
#include "shell/DrawPanel.h"
#include "shell/GameButton.h"
#include "shell/GamePanel.h"
#include "shell/GetCoinsPanel.h"
#include "shell/GirdItem.h"
#include "shell/GirdPanel.h"
#include "shell/LevelPanel.h"
#include "shell/LoadingPanel.h"
#include "shell/LostPanel.h"
#include "shell/MainPanel.h"
#include "shell/MsgPanel.h"
#include "shell/NoticeToast.h"
#include "shell/PackPanel.h"
#include "shell/PausePanel.h"
#include "shell/SettingPanel.h"
#include "shell/ShellScenes.h"
#include "shell/SignPanel.h"
#include "shell/SkinItem.h"
#include "shell/SkinShopPanel.h"
#include "shell/TipsPanel.h"
#include "shell/UIManager.h"
#include "shell/WinPanel.h"
#include "shell/goLuckyDraw.h"

namespace mc {

namespace {
// Component types that panel layouts attach by name.
void registerPanelComponents() {
    UiLayout::registerComponent<MsgPanel>("MsgPanel");
    UiLayout::registerComponent<NoticeToast>("NoticeToast");
    UiLayout::registerComponent<StartPanel>("StartPanel");
    UiLayout::registerComponent<LoadPanel>("LoadPanel");
    UiLayout::registerComponent<TipsPanel>("TipsPanel");
    UiLayout::registerComponent<MainPanel>("MainPanel");
    UiLayout::registerComponent<SettingPanel>("SettingPanel");
    UiLayout::registerComponent<ExitPanel>("ExitPanel");
    UiLayout::registerComponent<LogoutPanel>("LogoutPanel");
    UiLayout::registerComponent<BrawnPanel>("BrawnPanel");
    UiLayout::registerComponent<LevelPanel>("LevelPanel");
    UiLayout::registerComponent<UnlockPanel>("UnlockPanel");
    UiLayout::registerComponent<GamePanel>("GamePanel");
    UiLayout::registerComponent<GameButton>("GameButton");
    UiLayout::registerComponent<PausePanel>("PausePanel");
    UiLayout::registerComponent<WinPanel>("WinPanel");
    UiLayout::registerComponent<LostPanel>("LostPanel");
    UiLayout::registerComponent<GetCoinsPanel>("GetCoinsPanel");
    UiLayout::registerComponent<PackPanel>("PackPanel");
    UiLayout::registerComponent<SkinShopPanel>("SkinShopPanel");
    UiLayout::registerComponent<SkinItem>("SkinItem");
    UiLayout::registerComponent<SignPanel>("SignPanel");
    UiLayout::registerComponent<DrawPanel>("DrawPanel");
    UiLayout::registerComponent<goLuckyDraw>("goLuckyDraw");
    UiLayout::registerComponent<GirdPanel>("GirdPanel");
    UiLayout::registerComponent<GirdItem>("GirdItem");
    UiLayout::registerComponent<GirdImg>("GirdImg");
    UiLayout::registerComponent<FDPanel>("FDPanel");
    UiLayout::registerComponent<FDYPanel>("FDYPanel");
}
}  // namespace

void registerShellModule() {
    // The interface language: --lang when given, else the one remembered in the profile.
    const LaunchOptions& options = LaunchRegistry::options();
    LanguageManager::initialise(options.langGiven ? options.lang : std::string());
    registerPanelComponents();
    // The channel service's alerts show as short notices over the shell canvas.
    NoticeToast::Install();
    registerShellScenes();
    // A profile that had to be restored from its backup says so on screen, not only in the log.
    LaunchRegistry::addStartupHook([] {
        if (ProfileStore::recoveryMessage().empty()) return;  // the log line has the file names
        static const std::string zh = "存档无法读取，已恢复最近的备份。";
        static const std::string en =
            "The saved game could not be read; the last backup was restored.";
        if (auto* panel = UIManager::Instance().ShowPanel<MsgPanel>())
            panel->setMessage(LanguageManager::pick(zh, en));
    });
}

}  // namespace mc
