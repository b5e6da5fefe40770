// ProfileNotice: one sentence per outcome, saying what really happened to the saved game.
#include "shell/ProfileNotice.h"

#include "shell/LanguageManager.h"

namespace mc {

// Turns the result of opening the saved game into one sentence for the player. text chooses a
// Chinese and English pair by outcome and lets LanguageManager pick one; saveFailedText does the
// same with a fixed pair for failures later in the run. An empty result means there is nothing to
// report, and the start-up hook in ShellModule then shows no panel.
std::string ProfileNotice::text(ProfileStore::Outcome outcome) {
    using O = ProfileStore::Outcome;
    struct Text {
        const char* zh;
        const char* en;
    };
    // The switch has no default, so a new Outcome needs its own case: either one that fills both
    // texts or a place in the group that returns early. The pointers must not be null when the
    // strings are built below, since constructing a std::string from null is undefined.
    Text t{nullptr, nullptr};
    switch (outcome) {
        // This outcome and StartedNew are the two whose texts do not warn that saving is off; the
        // cases from RecoveryFailed to NotOurs all say that nothing will be saved.
        case O::Restored:
            t = {"存档无法读取，已恢复最近的备份。",
                 "The saved game could not be read; the last backup was restored."};
            break;
        case O::StartedNew:
            t = {"存档无法读取，且没有可用的备份，已开始新的存档。",
                 "The saved game could not be read and no backup was usable; a new game was "
                 "started."};
            break;
        case O::RecoveryFailed:
            t = {"存档无法读取，也无法恢复备份；本次游戏不会保存。",
                 "The saved game could not be read and could not be restored; nothing will be "
                 "saved."};
            break;
        case O::ReadOnly:
            t = {"存档是只读的；本次游戏不会保存。",
                 "The saved game is read-only; nothing will be saved."};
            break;
        case O::Busy:
            t = {"存档正被另一个正在运行的游戏使用；本次游戏不会保存。",
                 "The saved game is in use by another running game; nothing will be saved."};
            break;
        case O::NoSpace:
            t = {"磁盘已满；本次游戏不会保存。", "The disk is full; nothing will be saved."};
            break;
        case O::NoFolder:
            t = {"存档所在的文件夹不存在；本次游戏不会保存。",
                 "The saved game's folder does not exist; nothing will be saved."};
            break;
        case O::CannotOpen:
            t = {"存档无法打开；本次游戏不会保存。",
                 "The saved game could not be opened; nothing will be saved."};
            break;
        case O::NotOurs:
            t = {"存档路径不是本游戏的存档；本次游戏不会保存。",
                 "The profile path does not hold a saved game; nothing will be saved."};
            break;
        // No profile problem to tell the player about, so the result is empty.
        case O::None:
        case O::Opened:
        case O::Created:
            return {};
    }
    const std::string zh = t.zh, en = t.en;
    return LanguageManager::pick(zh, en);
}

std::string ProfileNotice::saveFailedText() {
    // The strings are built once, on the first call, but pick runs on every call, so the sentence
    // follows a later change of language.
    static const std::string zh = "无法保存游戏进度；游戏会继续尝试保存。";
    static const std::string en = "The game could not be saved; it keeps trying.";
    return LanguageManager::pick(zh, en);
}

}  // namespace mc
