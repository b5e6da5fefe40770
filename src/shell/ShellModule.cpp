// Registers the shell module: language, panel components, notices, scenes, the profile notice.
#include "shell/ShellModule.h"
#include <string>
#include "platform/core/LaunchRegistry.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreService.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include "shell/FDPanel.h"
#include "shell/FDYPanel.h"
#include "shell/BrawnPanel.h"
#include "shell/DrawPanel.h"
#include "shell/GameButton.h"
#include "shell/GamePanel.h"
#include "shell/GetCoinsPanel.h"
#include "shell/GirdImg.h"
#include "shell/GirdItem.h"
#include "shell/GirdPanel.h"
#include "shell/LanguageImageComponent.h"
#include "shell/LevelPanel.h"
#include "shell/UnlockPanel.h"
#include "shell/LoadPanel.h"
#include "shell/StartPanel.h"
#include "shell/LostPanel.h"
#include "shell/MainPanel.h"
#include "shell/MsgPanel.h"
#include "shell/NoticeToast.h"
#include "shell/PackPanel.h"
#include "shell/PausePanel.h"
#include "shell/ExitPanel.h"
#include "shell/LogoutPanel.h"
#include "shell/ProfileNotice.h"
#include "shell/ProfileNoticeKeeper.h"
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
    // Prepares the shell at start-up: interface language, layout component names, alert notices,
    // scenes and the messages about the saved game. registerShellModule does the first four at
    // once, while the start-up hook and the save-failed presenter are only stored and run later.
    // Both of those end in the shared MsgPanel, the hook by way of ProfileNoticeKeeper, which
    // keeps its text in front of other panels.
    UiLayout::registerComponent<MsgPanel>("MsgPanel");
    UiLayout::registerComponent<NoticeToast>("NoticeToast");
    // The one name in this list that registerShellComponents does not have.
    UiLayout::registerComponent<LanguageImageComponent>("LanguageImageComponent");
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
    // Components added in code need no entry: ProfileNoticeKeeper, for example, is attached
    // through addComponent and is therefore absent here.
    UiLayout::registerComponent<FDYPanel>("FDYPanel");
}
}  // namespace

// Meant to run once. The alert and save-failed presenters are plain assignments that a second call
// would just replace, but the start-up hook is added, so a second call would add it again.
void registerShellModule() {
    // The interface language: --lang when given, else the one remembered in the profile.
    const LaunchOptions& options = LaunchRegistry::options();
    // langGiven decides, not the content of lang, so a default value in lang is not mistaken for
    // the player's choice.
    LanguageManager::initialise(options.langGiven ? options.lang : std::string());
    // Comes before the scenes are registered, so the names are known by the time a scene loads a
    // layout that uses them.
    registerPanelComponents();
    // The channel service's alerts show as short notices over the shell canvas.
    NoticeToast::Install();
    registerShellScenes();
    // What the profile store's open found is said on screen, not only in the log.
    LaunchRegistry::addStartupHook([] {
        // The outcome is read when the hook runs, not when it is registered, and the text comes in
        // the language chosen above. For an outcome such as Opened it is empty and no panel
        // appears.
        const std::string text = ProfileNotice::text(ProfileStore::active().outcome());
        // Goes through the keeper because the first scenes open their own panels afterwards, and
        // these would be drawn over a plain message.
        if (!text.empty()) ProfileNoticeKeeper::show(text);  // the log line has the file names
    });
    // The lambda captures nothing and fetches its text on each call, so the message follows a
    // language switched during the run.
    StoreService::saveFailedPresenter = [] {
        // With no panel to show, the message is dropped. Otherwise it takes over the same MsgPanel
        // as the profile notice; a keeper still watching for its own text then finds another and
        // removes itself.
        if (auto* panel = UIManager::Instance().ShowPanel<MsgPanel>())
            panel->setMessage(ProfileNotice::saveFailedText());
    };
}

}  // namespace mc
