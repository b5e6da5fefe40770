// ShellComponents: the layout component registry entries of the shell panels and overlays.
#include "shell/ShellComponents.h"
#include "freeroam/SceneOpenerButton.h"
#include "freeroam/ScoreOverlay.h"
#include "platform/ui/UiLayout.h"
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
#include "shell/SignPanel.h"
#include "shell/SkinItem.h"
#include "shell/SkinShopPanel.h"
#include "shell/TipsPanel.h"
#include "shell/WinPanel.h"
#include "shell/goLuckyDraw.h"

namespace mc {

// Ties the component names written in panel layouts to C++ types, so that a layout can attach them
// by name. Each entry gives the type as template argument and its name as a string, and the two
// are spelled alike throughout. Most names also stand in ShellModule's own list; ScoreOverlay and
// SceneOpenerButton are registered here but not there, and LanguageImageComponent there but not
// here.
void registerShellComponents() {
    // The string is what layouts refer to. When a class is renamed, the string has to stay as it
    // is unless the layouts change with it.
    UiLayout::registerComponent<MsgPanel>("MsgPanel");
    UiLayout::registerComponent<ScoreOverlay>("ScoreOverlay");
    UiLayout::registerComponent<SceneOpenerButton>("SceneOpenerButton");
    // NoticeToast::Show instantiates a template and does not add this component itself, so the
    // template must bring it; without it no start would run to fade the notice out.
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
    // Not only panels need an entry: parts such as this one are registered in the same way when a
    // layout is to attach them.
    UiLayout::registerComponent<SkinItem>("SkinItem");
    UiLayout::registerComponent<SignPanel>("SignPanel");
    UiLayout::registerComponent<DrawPanel>("DrawPanel");
    UiLayout::registerComponent<goLuckyDraw>("goLuckyDraw");
    UiLayout::registerComponent<GirdPanel>("GirdPanel");
    // The spelling "Gird" is part of the registered name; correcting it here alone would cut off
    // layouts that use it.
    UiLayout::registerComponent<GirdItem>("GirdItem");
    UiLayout::registerComponent<GirdImg>("GirdImg");
    UiLayout::registerComponent<FDPanel>("FDPanel");
    UiLayout::registerComponent<FDYPanel>("FDYPanel");
}

}  // namespace mc
