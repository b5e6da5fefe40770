// Registers the shell module: language, panel components, the restored-profile notice.
#include "shell/ShellModule.h"
#include <string>
#include "platform/core/LaunchRegistry.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/UiLayout.h"
#include "shell/LanguageManager.h"
#include "shell/MsgPanel.h"
#include "shell/UIManager.h"

namespace mc {

void registerShellModule() {
    // The interface language: --lang when given, else the one remembered in the profile.
    const LaunchOptions& options = LaunchRegistry::options();
    LanguageManager::initialise(options.langGiven ? options.lang : std::string());
    UiLayout::registerComponent<MsgPanel>("MsgPanel");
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
