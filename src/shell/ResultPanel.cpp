// ResultPanel: restart and home of the result panels.
#include "shell/ResultPanel.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/BrawnPanel.h"
#include "shell/ShellAds.h"
#include "shell/UIManager.h"

namespace mc {

void ResultPanel::closeSelf() { UIManager::Instance().hidePanel(typeName()); }

void ResultPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ShellAds::Moment("108");
}

void ResultPanel::Restart() {
    Time::setTimeScale(1);
    if (SceneManager::loadPending()) return;  // a run is on its way already
    if (!BrawnPanel::Spend()) return;
    SceneManager::load("LoadScene");
    closeSelf();
}

void ResultPanel::GoHome() {
    Time::setTimeScale(1);
    SceneManager::load("MainMenu");
    closeSelf();
    ShellAds::Moment("106");
}

}  // namespace mc
